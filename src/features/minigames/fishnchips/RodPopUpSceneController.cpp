/*
 * Builds the rod shop and keeps its cards in step with the event's game data. Opening the popup
 * subscribes to StatusUpdate and starts Build, which waits for the data and makes one card per rod
 * id; later updates go through Refresh, which fills the existing cards again. Each card derives
 * its buttons from the current rod and the fish total. A press checks its conditions against the
 * data of that moment, not against the colours shown.
 */
#include "features/minigames/fishnchips/RodPopUpSceneController.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::minigames::FishNChips {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

constexpr platform::engine::Color InColour{0.9, 0.6, 0.1, 1};
constexpr platform::engine::Color Greyed{0.45, 0.45, 0.45, 1};

void RodPopUpSceneControllerSetShown(const Ref<Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Changes only the colour, so the upgrade methods must refuse a greyed button themselves.
void Tint(const Ref<Object>& object, bool inColour) {
    if (auto* target = object.Get()) {
        if (auto* image = target->GetComponent<platform::ui::Image>()) {
            image->SetColor(inColour ? InColour : Greyed);
        }
    }
}

// Empty when there is no event or no game data, so a caller can tell that from a rod id of 0.
std::optional<int> HeldRodId() {
    const auto* event = Event::Instance();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    return data ? std::optional<int>(data->RodId) : std::nullopt;
}

}  // namespace

void StatusItemController::Fill(std::string_view key, int grade) {
    if (auto* text = caption.Get()) {
        text->SetTranslationSlug(Event::Slug(key));
    }
    // The index counts from 0, so grade 3 switches on points 0, 1 and 2. A grade of 0 or less
    // switches all points off, one above their number switches all on.
    if (auto* points = pointList.Get()) {
        int index = 0;
        for (auto* point : points->Children()) {
            point->SetActive(index++ < grade);
        }
    }
}

int StatusItemController::PointsOn() const {
    int on = 0;
    if (auto* points = pointList.Get()) {
        for (auto* point : points->Children()) {
            on += point->ActiveSelf() ? 1 : 0;
        }
    }
    return on;
}

// Compares ids only, so the next rod is found only if ids rise by one per level. With current rod
// 2 and 50 fish, rod 3 at 80 fish gets a grey fish button and a coloured joker button, at 50 fish
// both are in colour, and rod 4 has both grey.
RodCardController::Buttons RodCardController::ButtonsFor(const Rod& rod, int currentRod,
                                                         std::optional<int> fishTotal) {
    Buttons buttons;
    if (rod.RodId == currentRod) {
        buttons.checkMark = true;
        return buttons;
    }
    if (rod.RodId < currentRod) {
        return buttons;
    }
    buttons.fishShown = true;
    buttons.jokerShown = true;
    if (rod.RodId == currentRod + 1) {
        buttons.jokerInColour = true;
        // An unknown fish total counts as 0, so any price above 0 greys the button.
        buttons.fishInColour = !(rod.PriceFish && *rod.PriceFish > fishTotal.value_or(0));
    }
    return buttons;
}

void RodCardController::Fill(const Rod& rod) {
    _rod = rod;
    if (auto* title = titleAText.Get()) {
        title->SetReplacements("amount", std::to_string(rod.RodId), "", "");
        title->SetTranslationSlug(Event::Slug("card_title"));
    }
    if (auto* text = fishBtnText.Get(); text && rod.PriceFish) {
        text->SetText(std::to_string(*rod.PriceFish));
    }
    if (auto* text = jokerBtnText.Get(); text && rod.PriceJokers) {
        text->SetText(std::to_string(*rod.PriceJokers));
    }
    if (auto* image = GetObject().GetComponentInChildren<foundation::SkinableImage>()) {
        image->SetAddress("fishnchips/images/shop/rod-level-" + std::to_string(rod.RodId));
    }
    const auto& options = rod.Options;
    if (auto* row = statusRows[0].Get()) {
        row->Fill("status_label_higher_reward", options.HigherReward);
    }
    if (auto* row = statusRows[1].Get()) {
        row->Fill("status_label_speed", options.Speed);
    }
    // The fish limit is optional; without it the row keeps what it showed before.
    if (auto* row = statusRows[2].Get(); row && options.FishLimitUI) {
        row->Fill("status_label_fish_limit", *options.FishLimitUI);
    }
    if (auto* row = statusRows[3].Get()) {
        row->Fill("status_label_reduce_enemies_success", options.ReducedEnemiesSuccess);
    }
    const auto* event = Event::Instance();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    // Without game data the current rod counts as 0, so rod 1 appears as the next one.
    _buttons = ButtonsFor(rod, data ? data->RodId : 0, data ? data->FishTotal : std::nullopt);
    RodPopUpSceneControllerSetShown(checkMark, _buttons.checkMark);
    RodPopUpSceneControllerSetShown(fishBtn, _buttons.fishShown);
    RodPopUpSceneControllerSetShown(jokerBtn, _buttons.jokerShown);
    Tint(fishBtn, _buttons.fishInColour);
    Tint(jokerBtn, _buttons.jokerInColour);
}

void RodCardController::UpgradeRodWithFish() {
    auto* event = Event::Instance();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    // The tests for empty values come first because the later ones dereference them; filled data
    // also proves that event is not null.
    if (!data || !_rod.PriceFish || !data->FishTotal || *data->FishTotal < *_rod.PriceFish ||
        _rod.RodId != data->RodId + 1) {
        return;
    }
    event->Controller().UpgradeRod("fish", *_rod.PriceFish);
    if (auto* view = GameManager::Instance()) {
        view->Play("RodLevelUp");
    }
}

void RodCardController::UpgradeRodWithJokers() {
    auto* event = Event::Instance();
    const auto held = HeldRodId();
    const auto* manager = core::data::DataManager::Running();
    const std::int32_t jokers = manager ? manager->User().WalletJoker() : 0;
    if (!event || !held || !_rod.PriceJokers || jokers < *_rod.PriceJokers ||
        _rod.RodId != *held + 1) {
        return;
    }
    // Nothing is bought here: the popup gets the rod id and makes the purchase.
    event->ShowJokerPopup(_rod.RodId);
}

RodCardController* RodPopUpSceneController::Card(int level) const {
    const auto found = _rodCardDictionary.find(level);
    return found == _rodCardDictionary.end() ? nullptr : found->second.Get();
}

void RodPopUpSceneController::Initialize(const core::scenes::SceneParameter&) {
    if (auto* event = Event::Instance()) {
        const Ref<RodPopUpSceneController> self(this);
        // The subscription is kept in a member so that OnDestroy can drop it, and the handler
        // holds a Ref because the popup may be gone when an update arrives.
        _statusUpdate = event->StatusUpdate.SubscribeScoped([self](const GameData&) {
            if (auto* shop = self.Get()) {
                shop->Refresh();
            }
        });
    }
    Build().Forget(LogChannelName);
}

void RodPopUpSceneController::OnDestroy() {
    _statusUpdate = {};
    SceneController::OnDestroy();
}

platform::engine::Task<void> RodPopUpSceneController::Build() {
    const Ref<RodPopUpSceneController> self(this);
    auto* event = Event::Instance();
    if (!event) {
        co_return;
    }
    // The popup or the event can go away during the wait, so both are held as Refs and tested
    // before either is touched again.
    const Ref<Event> owner(event);
    co_await event->Controller().GetGameData();
    if (!self || !owner) {
        co_return;
    }
    const auto& data = owner->Controller().GameData();
    if (auto* text = fishTotal.Get()) {
        text->SetText(data && data->FishTotal ? std::to_string(*data->FishTotal) : "");
    }
    auto* list = cardList.Get();
    if (!data || !data->Rods || !list || !rodCard) {
        co_return;
    }
    for (const auto& rod : *data->Rods) {
        // A repeated rod id gets no second card; the first rod in the list with that id makes it.
        if (_rodCardDictionary.count(rod.RodId)) {
            continue;
        }
        auto& card = rodCard(*list);
        card.Fill(rod);
        _rodCardDictionary[rod.RodId] = &card;
    }
}

void RodPopUpSceneController::Refresh() {
    const auto* event = Event::Instance();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    if (!data) {
        return;
    }
    if (auto* text = fishTotal.Get()) {
        text->SetText(data->FishTotal ? std::to_string(*data->FishTotal) : "");
    }
    if (!data->Rods) {
        return;
    }
    // Only rods that already have a card are filled. An update that arrives before Build has made
    // the cards changes just the fish total.
    for (const auto& rod : *data->Rods) {
        if (auto* card = Card(rod.RodId)) {
            card->Fill(rod);
        }
    }
}

}  // namespace features::minigames::FishNChips
