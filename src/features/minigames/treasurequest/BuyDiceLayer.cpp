/*
 * Shows the price of one extra throw and handles the purchase. The price is read from the running
 * event each time it is needed, so the text and the joker check use the same source. It counts as
 * 0 while there is no event or no data.
 */
#include "features/minigames/treasurequest/BuyDiceLayer.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"

namespace features::minigames::TreasureQuest {

namespace {

int Costs() {
    const auto* event = Event::Instance();
    return event && event->Data() ? event->Data()->JokerThrowCosts : 0;
}

}  // namespace

void BuyDiceLayer::Initialize(const core::scenes::SceneParameter&) {
    PlayTrackAt(jukebox, 0);
    UpdateView();
}

void BuyDiceLayer::UpdateView() {
    if (auto* text = jokerCostTxt.Get()) {
        text->SetText(std::to_string(Costs()));
    }
    if (auto* text = extraRoll.Get()) {
        text->AddReplacement("amount", "1");
    }
}

void BuyDiceLayer::OnTapBuyRolls() {
    // Closing comes first so that the popup goes away on each path below, including the early
    // returns; no member is used after it.
    CloseScene();
    auto* event = Event::Instance();
    auto* data = core::data::DataManager::Running();
    if (!event || !data) {
        return;
    }
    // True means the bail-out has taken over, so the buy request must not follow.
    if (data->User().TryJokerBailout(Costs(), {})) {
        return;
    }
    event->SendDiceBuyRequest();
}

}  // namespace features::minigames::TreasureQuest
