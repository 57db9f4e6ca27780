/*
 * Switches a stage item between its collect button and its mark, and keeps its own copy of the
 * stage so that a later tap can choose the request. Until Set has run, a tap does nothing.
 */
#include "features/calendars/pluscalendar/CollectButton.h"

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "platform/engine/Object.h"

namespace features::calendars::PlusCalendar {

bool CollectButton::Set(const Network::Stage& stage, bool lastDay) {
    _stage = stage;
    if (collected) {
        collected->SetActive(false);
    }
    const bool collectable =
        stage.Collectable() && (stage.Status != Network::StageStatus::Locked || lastDay);
    if (button) {
        button->SetActive(collectable);
    }
    const bool mark = !collectable && stage.CollectedRewardsFree;
    if (collected) {
        collected->SetActive(mark);
    }
    // With no mark object the answer is false even when the free rewards are taken.
    return mark && collected != nullptr;
}

void CollectButton::OnTapCollect() {
    auto* event = Event::Instance();
    if (!event || !_stage) {
        return;
    }
    const bool held = event->Data() && event->Data()->PlusEnabled;
    if (_stage->CollectedRewardsFree && held && !_stage->CollectedRewardsPlus) {
        event->CollectPlus(_stage->Number);
    } else {
        event->CollectStage(_stage->Number, false);
    }
}

}  // namespace features::calendars::PlusCalendar
