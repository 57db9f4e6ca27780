/*
 * Draws the overview from the event's controller, which it looks up anew for each update instead
 * of keeping it. Three independent updates fill the cards, the progress bar and the avatar slots;
 * Start runs them all, and OnEnable repeats them when the view is shown again. In between, only
 * the progress bar follows the event, through the ProgressUpdate subscription.
 */
#include "features/calendars/communityevent/MainView.h"

#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "features/calendars/communityevent/Milestone.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::calendars::CommunityEvent {

namespace {

// The pointer carries no ownership, so callers use it within one method and do not store it.
const CommunityEventDataController* Controller() {
    auto* event = Event::Instance();
    return event ? event->DataController().get() : nullptr;
}

// Shows the player in the slot, or hides the slot without one.
bool ShowAvatar(ui::Avatar* avatar, platform::ui::Text* name,
                const ui::Avatar::AvatarData* player) {
    // The result tells whether a player was given, not whether anything was drawn. A missing slot
    // with a player still returns true, which keeps UpdateAvatars from falling back to today's
    // player.
    if (!avatar) {
        return player != nullptr;
    }
    avatar->GetObject().SetActive(player != nullptr);
    if (player) {
        avatar->SetFromAvatarData(*player);
        if (name) {
            name->SetText(player->Name);
        }
    }
    return player != nullptr;
}

}  // namespace

MainView::Cards MainView::CardWindow(std::int32_t active, std::int32_t count) {
    // With five milestones, active 1 gives none, 1, 2; active 3 gives 2, 3, 4; active 5 gives 4,
    // 5, none. This test comes before the one for the last milestone, so an event with a single
    // milestone is handled here.
    if (active == 1) {
        return {std::nullopt, Card{1, "running"}, Card{2, "locked"}};
    }
    if (active == count) {
        return {Card{active - 1, ""}, Card{active, "running"}, std::nullopt};
    }
    return {Card{active - 1, ""}, Card{active, "running"}, Card{active + 1, "locked"}};
}

void MainView::Start() {
    _started = true;
    UpdateMilestones();
    UpdateProgress();
    UpdateAvatars();
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<MainView> self(this);
        _progress = event->ProgressUpdate.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->UpdateProgress();
            }
        });
        if (event->TimeUntilEnd().count() == 0) {
            if (joinInButton) {
                joinInButton->interactable = false;
            }
            if (joinInButtonTxt) {
                joinInButtonTxt->SetTranslationSlug(std::string(Texts::EventOver));
            }
        }
    }
}

void MainView::OnEnable() {
    // An enable that comes before Start is skipped, because Start does the first drawing itself.
    if (_started) {
        UpdateProgress();
        UpdateMilestones();
        UpdateAvatars();
    }
}

void MainView::OnDestroy() {
    _progress.Reset();
}

void MainView::UpdateMilestones() {
    const auto* controller = Controller();
    const auto* milestones = controller ? controller->GetMilestones() : nullptr;
    if (!milestones) {
        return;
    }
    const auto cards =
        CardWindow(controller->CurrentMilestone(), static_cast<std::int32_t>(milestones->size()));
    const std::array<Milestone*, 3> views{milestone1, milestone2, milestone3};
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto* view = views[i];
        if (!view) {
            continue;
        }
        view->GetObject().SetActive(cards[i].has_value());
        // A hidden card is left as it was; its goal, reward and status are written again once the
        // window gives it a milestone.
        if (!cards[i]) {
            continue;
        }
        const auto& card = *cards[i];
        view->SetGoal(card.milestone);
        view->SetReward(card.milestone, 3);
        // CardWindow leaves the status empty only for the milestone before the active one, so that
        // is the one card whose status is asked from the controller.
        view->SetStatus(card.status.empty()
                            ? controller->GetUserRewardsStatusByMilestone(card.milestone)
                            : card.status);
    }
}

void MainView::UpdateProgress() {
    const auto* controller = Controller();
    if (progressBar) {
        // The float divisor keeps the fraction: a progress of 45 becomes 0.45. Without a
        // controller the bar goes to 0.
        progressBar->SetProgress(controller ? controller->MilestoneProgress() / 100.0f : 0.0f);
    }
}

void MainView::UpdateAvatars() {
    const auto* controller = Controller();
    if (!controller) {
        return;
    }
    // The first call hides the slot when yesterday has no player; the second shows it again if
    // today has one.
    if (!ShowAvatar(yesterdayAvatar, yesterdayAvatarName, controller->GetDiligentYesterday())) {
        const auto* today = controller->GetDiligentToday();
        if (ShowAvatar(yesterdayAvatar, yesterdayAvatarName, today) && yesterdayDescText) {
            yesterdayDescText->SetTranslationSlug(std::string(Texts::Today));
        }
    }
    ShowAvatar(lastHourAvatar, lastHourAvatarName, controller->GetDiligentLastHour());
}

}  // namespace features::calendars::CommunityEvent
