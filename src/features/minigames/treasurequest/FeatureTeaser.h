#pragma once
// TreasureQuest::FeatureTeaser: the dice board's bar and feature teaser view (namespace
// features::minigames::TreasureQuest): the throws as "treasurequest.extra_dice" (amount) in the
// progress label and the badge while the event has a notification. Every one made sends a
// "/get"; a tap in the lobby opens the game scene once a fresh "/get" has answered, a tap in the
// play scene shows the event's game teaser.
//
// Rules: main thread only. Follows the event's Updated from its initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::TreasureQuest {

class Event;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    static constexpr std::string_view ThrowsSlug = "treasurequest.extra_dice";

    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnEventUpdated(Event& event);
    void OnTapInfo();

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::TreasureQuest
