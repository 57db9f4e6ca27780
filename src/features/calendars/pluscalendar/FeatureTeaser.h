#pragma once
// FeatureTeaser: the plus calendar in the feature bar (namespace
// features::calendars::PlusCalendar): the badge while a stage is collectable, the current
// stage's progress with its percent. In the lobby a tap closes the feature bar and plays the
// last game with the calendar beside it; in the play scene it shows the calendar's list.
//
// Rules: main thread only. Follows the event from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::calendars::PlusCalendar {

class Event;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(const Event& event);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::PlusCalendar
