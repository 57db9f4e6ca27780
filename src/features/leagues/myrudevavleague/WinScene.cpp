/*
 * Fills the popup from the "bookingGoal" scene parameter when it opens and refreshes the event
 * when it closes. Without the parameter the views keep the scene's content, while closing still
 * refreshes.
 */
#include "features/leagues/myrudevavleague/WinScene.h"

#include "core/data/RewardHelper.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::leagues::MyRudevavLeague {

void WinScene::Initialize(const core::scenes::SceneParameter& parameter) {
    Event::BookingGoal goal;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "bookingGoal", goal)) {
        return;
    }
    if (auto* text = description.Get()) {
        text->SetReplacements("amount", goal.Goal.AmountText, "", "");
    }
    if (auto* item = rewardItem.Get()) {
        // Only the "chips" reward is shown; a goal's rewards of other types are passed over.
        if (const auto* chips = goal.RewardOfType("chips")) {
            item->SetReward(core::data::RewardHelper::ToReward(*chips));
        }
    }
}

void WinScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (auto* event = Event::Instance()) {
        event->Refresh();
    }
}

}  // namespace features::leagues::MyRudevavLeague
