/*
 * Fills the three stage views from the active milestone and moves a marker to the stage the player
 * has reached. Start takes shared ownership of the controller, subscribes to its pay-in answers
 * and draws; later draws come from OnEnable and from those answers, all through Refresh.
 */
#include "features/calendars/communityevent/ParticipateView.h"

#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/Stage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::CommunityEvent {

void ParticipateView::Start() {
    _started = true;
    if (auto* event = Event::Instance()) {
        _controller = event->DataController();
    }
    if (_controller) {
        const platform::engine::Ref<ParticipateView> self(this);
        _participated = _controller->ParticipateDataReceived.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->Refresh();
            }
        });
    }
    Refresh();
}

void ParticipateView::OnEnable() {
    // Before Start no controller has been taken, so an earlier enable has nothing to draw.
    if (_started) {
        Refresh();
    }
}

void ParticipateView::OnDestroy() {
    _participated.Reset();
}

void ParticipateView::Refresh() {
    if (!_controller) {
        return;
    }
    const auto* milestone = _controller->GetMilestoneByMilestoneId(_controller->CurrentMilestone());
    // The stages are read by index, so a milestone with fewer than three is skipped as a whole;
    // the marker below is still handled.
    if (milestone && milestone->RewardStages.size() >= 3) {
        const auto& stages = milestone->RewardStages;
        if (goldStage) {
            goldStage->UpdateStageView(stages[2]);
        }
        if (silverStage) {
            silverStage->UpdateStageView(stages[1]);
        }
        if (bronzeStage) {
            bronzeStage->UpdateStageView(stages[0]);
        }
    }
    // Stage numbers count from 1 while the vector counts from 0: stage 2 is stages[1], the silver
    // view.
    Stage* reached = nullptr;
    switch (_controller->CurrentRewardStage()) {
        case 1:
            reached = bronzeStage;
            break;
        case 2:
            reached = silverStage;
            break;
        case 3:
            reached = goldStage;
            break;
        default:
            break;
    }
    if (reached && currentStage) {
        auto& marker = currentStage->GetObject().GetTransform();
        // Only the height comes from the stage: a marker at x 10, y 0 and a stage at y 120 give
        // the target x 10, y 120. Both are local positions, so the heights match only while marker
        // and stages share the same parent space.
        auto to = marker.LocalPosition();
        to.y = reached->GetObject().GetTransform().LocalPosition().y;
        platform::tween::Move(marker, to, MarkerSeconds);
    }
}

}  // namespace features::calendars::CommunityEvent
