/*
 * Draws one card on its owner's orders and stores neither the milestone nor the status it is
 * given. MainView calls SetGoal, SetReward and SetStatus in turn for each visible card. Scene
 * references may be left unset, in which case their part of the drawing is skipped.
 */
#include "features/calendars/communityevent/Milestone.h"

#include "core/data/RewardHelper.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "foundation/assets/ImgFX.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::calendars::CommunityEvent {

void Milestone::SetGoal(std::int32_t milestone) {
    if (goal) {
        goal->SetReplacements("amount", std::to_string(milestone), "", "");
    }
}

void Milestone::SetReward(std::int32_t milestone, std::int32_t stage) {
    auto* event = Event::Instance();
    const auto* found = event && event->DataController()
                            ? event->DataController()->GetRewardStage(milestone, stage)
                            : nullptr;
    // When the controller has no such stage, the reward keeps its earlier content.
    if (!found || !reward) {
        return;
    }
    const auto shown = core::data::RewardHelper::ToReward(found->Reward);
    reward->SetReward(shown);
    reward->SetNameText(Texts::NameLine(shown));
}

void Milestone::SetStatus(const std::string& status) {
    // All four icons are switched off first, because the same card is reused as the active
    // milestone moves on and would otherwise keep the icon of its previous status.
    for (auto* icon : {iconCross, iconCheckmark, iconLock, iconHourglass}) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    // The status text goes into the reward's amount text; the quantity itself is part of the name
    // line that SetReward writes.
    const auto show = [this](platform::engine::Object* icon, std::string_view slug) {
        if (icon) {
            icon->SetActive(true);
        }
        if (reward) {
            reward->SetAmountText(Texts::Translate(slug));
        }
    };
    if (status == CommunityEventDataController::Missed) {
        show(iconCross, Texts::MissedReward);
        if (reward) {
            reward->SetIconMaterial(foundation::ImgFX::GreyscaleMaterial());
        }
    } else if (status == CommunityEventDataController::Collected) {
        show(iconCheckmark, Texts::CollectedReward);
        if (reward) {
            reward->SetIconMaterial(foundation::ImgFX::DefaultMaterial());
        }
    } else if (status == "locked") {
        show(iconLock, Texts::CurrentGoalReward);
    } else if (status == "running") {
        auto* event = Event::Instance();
        // The window marks the active milestone as running without looking at the time, so the end
        // of the event is tested here: at zero time left the card takes the missed icon and text.
        if (event && event->TimeUntilEnd().count() == 0) {
            show(iconCross, Texts::MissedReward);
        } else {
            show(iconHourglass, Texts::CurrentGoalReward);
        }
    }
}

}  // namespace features::calendars::CommunityEvent
