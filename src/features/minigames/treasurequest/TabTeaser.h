#pragma once
// TreasureQuest::TabTeaser: the dice board's play-scene tab (namespace
// features::minigames::TreasureQuest): the badge while the event has a notification. A tap is
// the play scene's: it shows the event's game teaser.
//
// Rules: main thread only. Follows the event's Updated from its initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::TreasureQuest {

class Event;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateTabTeaser(Event& event);

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::TreasureQuest
