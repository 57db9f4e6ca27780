/*
 * Rebuilds the bar's rows for a game and rotates between the fixed ones. SetGame runs SetGameAsync
 * without waiting for it, so calls can overlap while a row template is being created; _generation
 * decides which call may keep its row. The fixed rows are only shown and hidden, while rows from
 * templates are tracked in _templateRows and destroyed by the next call. A repeating delayed
 * action drives SwitchRudevavs, which reads the current _game at each step.
 */
#include "features/lobby/rudevavbar/RudevavBar.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/rudevavbar/RudevavBarLogChannel.h"
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::lobby {

namespace {

constexpr std::string_view LogTag = features::lobby::RudevavBarLogChannel;
constexpr std::string_view SwitchTimerId = "rudevav-bar-switch";

void SetShown(RudevavBarRowBase* row, bool shown) {
    if (row) {
        row->GetObject().SetActive(shown);
    }
}

}  // namespace

const std::string& RudevavBar::RowAddressFor(core::data::RudevavType type) const {
    using core::data::RudevavType;
    switch (type) {
        case RudevavType::JokerRudevav:
            return jokerRudevavRowAddress;
        case RudevavType::JumboRudevav:
            return jumboRudevavRowAddress;
        case RudevavType::ClubRudevav:
            return clubsRudevavRowAddress;
        case RudevavType::MegaRudevav:
            return megaEventRudevavRowAddress;
        default:
            return normalRudevavRowAddress;
    }
}

void RudevavBar::SetGame(GamePtr game, std::int64_t userDefinedBet) {
    SetGameAsync(std::move(game), userDefinedBet).Forget(LogTag);
}

platform::engine::Task<void> RudevavBar::SetGameAsync(GamePtr game, std::int64_t userDefinedBet) {
    // Taken before any wait, so a call suspended at the creation below sees a different
    // _generation once a newer call has started, even one for a game without rudevavs.
    const std::uint64_t generation = ++_generation;
    _game = std::move(game);
    const std::size_t count = _game ? _game->Rudevavs().size() : 0;
    if (count == 0) {
        DestroyTemplateRows();
        GetObject().SetActive(false);
        co_return;
    }
    // The bar must be active before RestartRotation at the end, which starts no timer for an
    // inactive bar.
    GetObject().SetActive(true);
    // The true argument includes rows that are already inactive, so this covers the fixed rows as
    // well as earlier template rows.
    for (auto* row : GetObject().GetComponentsInChildren<RudevavBarRowBase>(true)) {
        row->GetObject().SetActive(false);
    }
    DestroyTemplateRows();

    if (count == 1) {
        const auto type = _game->Rudevavs().front()->Type();
        // Address and slug are copied because the wait below can outlive this bar, and a newer
        // call can replace _game meanwhile.
        const std::string address = RowAddressFor(type);
        const std::string slug = _game->Slug();
        const platform::engine::Ref<RudevavBar> self(this);
        platform::engine::Object* object =
            co_await foundation::AssetManager::InstantiateSkinnedAssetAsync(address, rudevavHolder,
                                                                            &GetObject());
        // This check comes before any member is used: if the bar was destroyed during the wait,
        // _generation and _templateRows are gone too, and the new object has no owner left to
        // destroy it.
        if (!self) {
            if (object) {
                platform::engine::Object::Destroy(*object);
            }
            co_return;
        }
        auto* row = object ? object->GetComponent<RudevavBarRowBase>() : nullptr;
        if (!row) {
            foundation::Log::Error("Rudevav bar: the row template \"" + address + "\" for " + slug +
                                       " gave no rudevav row",
                                   LogTag);
            if (object) {
                platform::engine::Object::Destroy(*object);
            }
            co_return;
        }
        // A newer call has already cleared the rows and chosen its own, so this one is dropped.
        // With two quick calls numbered 1 and 2, the creation started by call 1 finds _generation
        // at 2 and destroys its object.
        if (generation != _generation) {
            platform::engine::Object::Destroy(*object);
            co_return;
        }
        _templateRows.emplace_back(object);
        object->SetActive(true);
        row->SetRudevav(slug, 0, userDefinedBet);
    } else if (count == 3) {
        RudevavBarRowBase* const rows[] = {megaRudevav, superRudevav, turboRudevav};
        // The array order fixes which rudevav each row shows: mega index 0, super 1, turbo 2. All
        // three become active here, and the first rotation step then leaves one visible.
        for (int index = 0; index < 3; ++index) {
            if (auto* row = rows[index]) {
                SetShown(row, true);
                row->SetRudevav(_game->Slug(), index, userDefinedBet);
            }
        }
    } else {
        GetObject().SetActive(false);
    }
    // For two, four or more rudevavs the bar is inactive by now, so this only clears the old
    // timer.
    RestartRotation();
}

void RudevavBar::DestroyTemplateRows() {
    for (auto& row : _templateRows) {
        if (auto* object = row.Get()) {
            platform::engine::Object::Destroy(*object);
        }
    }
    _templateRows.clear();
}

void RudevavBar::RestartRotation() {
    // Clearing by id first keeps a single switch timer per bar; otherwise each new game would add
    // another and the rows would change too often.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, SwitchTimerId);
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, SwitchTimerId, [this] { SwitchRudevavs(); }, SwitchSeconds, -1, true);
}

void RudevavBar::SwitchRudevavs() {
    // The timer also runs for a single rudevav, where there is nothing to switch and the template
    // row must stay visible.
    if (!_game || _game->Rudevavs().size() <= 2) {
        return;
    }
    if (_sequence.empty()) {
        _sequence = {megaRudevav, superRudevav, turboRudevav};
    }
    for (std::size_t i = 0; i < _sequence.size(); ++i) {
        SetShown(_sequence[i], static_cast<int>(i) == _currentSequenceIndex);
    }
    // The index points at the row for the next step, not the one on show. Starting from 0, a step
    // shows mega and stores 1; after turbo, (2 + 1) % 3 brings it back to 0.
    _currentSequenceIndex = (_currentSequenceIndex + 1) % static_cast<int>(_sequence.size());
}

std::vector<RudevavBarRowBase*> RudevavBar::VisibleRows() const {
    std::vector<RudevavBarRowBase*> rows;
    if (!GetObject().ActiveInHierarchy()) {
        return rows;
    }
    for (auto* row : GetObject().GetComponentsInChildren<RudevavBarRowBase>(false)) {
        // Rows already marked for destruction are left out, even if they are still active under
        // the bar.
        if (row->GetObject().ActiveInHierarchy() && !row->GetObject().IsDestroying()) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace features::lobby
