#pragma once
// RamsesBug::Teaser: the progress teaser of the wall's feature, bar and tab teasers (namespace
// features::minigames::RamsesBug): the badge while enough bugs are collected, the bar at
// c / MaxBugs and the label "c/MaxBugs" (progress 0 while MaxBugs is 0, before a load). A tap
// opens the game scene in the lobby and the game teaser beside a running slot.
//
// Rules: main thread only. Follows the event's Updated from its initialisation.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::RamsesBug {

class Event;

class Teaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void Refresh(Event& event);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RamsesBug
