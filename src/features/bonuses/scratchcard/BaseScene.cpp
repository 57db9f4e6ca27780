/*
 * Drives one scratch card from opening to win screen. The card's data lives in the feature, and
 * the scene reads it again at each step. A tap goes to the feature as a reveal request, and its
 * answer turns the tile and fills a row; the last one starts EndOfGame, which turns the rest and
 * sets _activateFinishCheck. Update then waits until all tiles are turned and starts Collect,
 * whose answer opens the win screen. A restored Collectable card skips EndOfGame and sets the flag
 * in Init.
 */
#include "features/bonuses/scratchcard/BaseScene.h"

#include <algorithm>
#include <string>

#include "core/app/Session.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/bonuses/scratchcard/ScratchCardLogChannel.h"
#include "features/bonuses/scratchcard/Tile.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

using foundation::Log;

}  // namespace

// Spreads the rows evenly over two seconds, counted from the opening of the win screen. Without a
// triple bonus three rows give 0, 0.67 and 1.33 s; with one, four rows give 0, 0.5, 1 and 1.5 s.
std::vector<double> BaseScene::CheckmarkDelays(std::int64_t tripleBonus) {
    const int rows = tripleBonus != 0 ? 4 : 3;
    std::vector<double> delays;
    for (int i = 0; i < rows; ++i) {
        delays.push_back(2.0 / rows * i);
    }
    return delays;
}

void BaseScene::Initialize(const core::scenes::SceneParameter&) {
    _feature = Feature::Instance();
    // Init reads the card without a check of its own, so it must not be reached without data.
    if (!_feature || !_feature->Data()) {
        Log::Trace("Three Lucky Symbols Error", "feature data is not set anymore");
        CloseScene();
        return;
    }
    Init();
}

void BaseScene::Init() {
    // Everything starts hidden and face down before the card's state is looked at, so what is
    // shown afterwards depends on the card and not on how the scene was saved.
    for (auto* tile : tiles) {
        tile->Init();
    }
    ui::SetShown(bonusHeader, false);
    for (auto* row : partialWins) {
        ui::SetShown(&row->GetObject(), false);
    }
    for (auto* mark : checkmarks) {
        ui::SetShown(mark, false);
    }
    ui::SetShown(tutorial, false);
    ui::SetShown(winScreen, false);
    if (continueButton) {
        continueButton->SetInteractable(false);
    }
    const auto& card = *_feature->Data();
    // A new card has nothing to restore; its header stays hidden until the first reveal shows it.
    if (card.State == State::New) {
        ui::SetShown(tutorial, true);
        return;
    }
    Restore();
    // Restore has already turned the remaining tiles, so the finish check can be armed at once.
    if (card.State == State::Collectable) {
        _activateFinishCheck = true;
    }
}

void BaseScene::AbortTutorial() {
    ui::SetShown(tutorial, false);
}

void BaseScene::TurnTile(std::int32_t index, bool userRevealed, bool instant) {
    const auto& card = *_feature->Data();
    if (index < 0 || index >= static_cast<std::int32_t>(tiles.size())) {
        return;
    }
    // Stays a tile without a prize when the card has no usable entry. The tile is turned all the
    // same, because Update waits for the full count and would otherwise never start the collect.
    Common::Tile data;
    if (index < static_cast<std::int32_t>(card.Tiles.size()) &&
        card.Tiles[static_cast<std::size_t>(index)].HasPrize()) {
        data = card.Tiles[static_cast<std::size_t>(index)];
    } else {
        Log::Error("Failed to restore data for tile " + std::to_string(index), LogChannelName);
    }
    auto* tile = tiles[static_cast<std::size_t>(index)];
    // Tiles the player picked and tiles shown after the game take different calls, though both get
    // the same prize data.
    if (userRevealed) {
        tile->Turn(data.Chips, data.SymbolType, instant, data.Jokers);
    } else {
        tile->PostGameReveal(data.Chips, data.SymbolType, instant, data.Jokers);
    }
}

// Chips win over jokers: 5000 chips and 2 jokers show the chip text, 0 chips and 2 jokers show
// "2", and an empty prize shows "0". A row the scene does not have is ignored.
void BaseScene::ShowRow(std::size_t row, std::int64_t chips, std::int64_t jokers) {
    if (row >= partialWins.size()) {
        return;
    }
    ui::SetShown(&partialWins[row]->GetObject(), true);
    partialWins[row]->SetText(
        chips >= 1 ? core::l10n::CoreExtensionMethods::ToChipString(chips, false, true)
                   : std::to_string(jokers));
}

void BaseScene::Restore() {
    const auto& card = *_feature->Data();
    for (const auto index : card.Revealed) {
        TurnTile(index, true, true);
    }
    if (card.State == State::Collectable) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(tiles.size()); ++i) {
            if (!card.IsRevealed(i)) {
                TurnTile(i, false, true);
            }
        }
    }
    ui::SetShown(bonusHeader, true);
    // Row k belongs to the k-th tile the player turned, not to tile k: with Revealed 4, 0, 7, row
    // 0 shows the prize of tile 4.
    for (std::size_t k = 0; k < card.Revealed.size(); ++k) {
        // The cast turns a negative index into a huge one, so the single size check below catches
        // both ends.
        const auto index = static_cast<std::size_t>(card.Revealed[k]);
        const auto tile = index < card.Tiles.size() ? card.Tiles[index] : Common::Tile{};
        ShowRow(k, tile.Chips, tile.Jokers);
    }
    if (card.TripleBonus != 0) {
        ShowRow(3, card.TripleBonus, 0);
    }
}

void BaseScene::OnTileClicked(platform::engine::Object& tapped) {
    if (!_feature || !_feature->Data()) {
        return;
    }
    const auto state = _feature->Data()->State;
    // Once the card is Collectable the picks are used up, and the remaining tiles are turned by
    // EndOfGame.
    if (state == State::Collectable || state == State::Collected) {
        return;
    }
    // The position in tiles is the index sent to the backend, so the scene's tile order must match
    // the order of the card's Tiles.
    const auto it = std::find_if(tiles.begin(), tiles.end(),
                                 [&](const Tile* tile) { return &tile->GetObject() == &tapped; });
    if (it == tiles.end()) {
        return;
    }
    // The answer may come after the scene is gone; the Ref then yields null and the reveal is
    // dropped.
    const platform::engine::Ref<BaseScene> self(this);
    _feature->SendRevealRequest(
        static_cast<std::int32_t>(it - tiles.begin()),
        [self](std::int32_t index) {
            if (auto* scene = self.Get()) {
                scene->OnRevealSuccess(index);
            }
        },
        [] { Log::Error("Reveal failed", LogChannelName); });
}

void BaseScene::OnRevealSuccess(std::int32_t tileIndex) {
    if (!_feature || !_feature->Data()) {
        return;
    }
    TurnTile(tileIndex, true, false);
    const auto& card = *_feature->Data();
    // When Revealed has no k-th entry, the index is set to the size of Tiles, which fails the next
    // check and gives an empty prize instead of a read out of range.
    const auto row = [&](std::size_t k) {
        const auto index = k < card.Revealed.size() ? static_cast<std::size_t>(card.Revealed[k])
                                                    : card.Tiles.size();
        const auto tile = index < card.Tiles.size() ? card.Tiles[index] : Common::Tile{};
        ShowRow(k, tile.Chips, tile.Jokers);
    };
    // The state read here must already count the tile just revealed: Reveal1 fills row 0, Reveal2
    // row 1 and Collectable row 2, plus row 3 for a triple bonus.
    switch (card.State) {
        case State::Reveal1:
            ui::SetShown(bonusHeader, true);
            row(0);
            break;
        case State::Reveal2:
            row(1);
            break;
        case State::Collectable:
            row(2);
            if (card.TripleBonus != 0) {
                ShowRow(3, card.TripleBonus, 0);
            }
            StartRoutine(EndOfGame());
            break;
        case State::New:
        case State::Collected:
            break;
    }
}

platform::engine::Routine BaseScene::EndOfGame() {
    co_await platform::engine::WaitForSeconds{EndOfGameDelay};
    const auto& card = *_feature->Data();
    // Zero for the first tile, so it turns right after the opening pause, and one step for those
    // that follow. With six tiles left they turn at about 1.5, 1.67 and so on up to 2.33 s.
    double delay = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(tiles.size()); ++i) {
        if (card.IsRevealed(i)) {
            continue;
        }
        co_await platform::engine::WaitForSeconds{delay};
        delay = PostRevealStep;
        TurnTile(i, false, false);
    }
    // Set last, so that Update starts looking only after the final tile has been told to turn.
    _activateFinishCheck = true;
}

int BaseScene::TurnedCount() const {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [](const Tile* tile) { return tile->IsTurned(); }));
}

void BaseScene::Update() {
    // The test for empty tiles matters because 0 turned of 0 would count as finished. Clearing the
    // flag before the routine starts keeps the next frame from starting a second collect.
    if (_activateFinishCheck && !tiles.empty() && TurnedCount() == static_cast<int>(tiles.size())) {
        _activateFinishCheck = false;
        StartRoutine(Collect());
    }
}

platform::engine::Routine BaseScene::Collect() {
    co_await platform::engine::WaitForSeconds{CollectDelay};
    // Marks that the request went out, not that it succeeded.
    _collectSent = true;
    const platform::engine::Ref<BaseScene> self(this);
    _feature->SendCollectRequest([self](bool success) {
        if (auto* scene = self.Get()) {
            scene->OnCollectSuccess(success);
        }
    });
}

void BaseScene::OnCollectSuccess(bool success) {
    if (!success || !_feature->Data()) {
        CloseScene();
        return;
    }
    const auto& card = *_feature->Data();
    // The total starts from the triple bonus and adds only the tiles the player turned. A bonus of
    // 1000 with tiles of 500 chips, 200 chips and 3 jokers gives 1700 chips and 3 jokers.
    std::int64_t chips = card.TripleBonus;
    std::int64_t jokers = 0;
    for (const auto index : card.Revealed) {
        if (static_cast<std::size_t>(index) < card.Tiles.size()) {
            chips += card.Tiles[static_cast<std::size_t>(index)].Chips;
            jokers += card.Tiles[static_cast<std::size_t>(index)].Jokers;
        }
    }
    ui::SetShown(winScreen, true);
    if (totalChips) {
        totalChips->SetText(core::l10n::CoreExtensionMethods::ToChipString(chips, true));
    }
    if (jokers > 0) {
        ui::SetShown(jokerAmountDisplay, true);
        if (totalJokers) {
            totalJokers->SetText(std::to_string(jokers) + " " + foundation::TextIcons::JokerBig());
        }
    }
    StartRoutine(ShowCheckmarks(CheckmarkDelays(card.TripleBonus)));
}

// Takes the delays by value, so the list lives in the routine and outlasts the caller's temporary
// across the waits.
platform::engine::Routine BaseScene::ShowCheckmarks(std::vector<double> delays) {
    double at = 0;
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // The delays count from the opening, while a wait counts from now, so the time already
        // spent is taken off: 0, 0.5, 1 and 1.5 s become waits of 0, 0.5, 0.5 and 0.5 s.
        co_await platform::engine::WaitForSeconds{delays[i] - at};
        at = delays[i];
        if (i < checkmarks.size()) {
            ui::SetShown(checkmarks[i], true);
        }
    }
    // Fills up the rest of the two seconds, so the button wakes at the same moment for three rows
    // (0.67 s left) as for four (0.5 s left).
    co_await platform::engine::WaitForSeconds{WIN_NUMBER_STREAM_EFFECT_TIME - at};
    if (continueButton) {
        continueButton->SetInteractable(true);
    }
}

void BaseScene::OnRequestCloseScene() {
    // A repeated request during closing does not ask for another reload, but is still passed on to
    // the base class.
    if (!IsClosing()) {
        if (auto* session = core::app::Session::Current()) {
            session->Reload(false);
        }
    }
    SceneController::OnRequestCloseScene();
}

}  // namespace features::bonuses::ThreeLuckySymbols
