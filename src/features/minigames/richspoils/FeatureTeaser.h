#pragma once
// RichSpoils::FeatureTeaser: the suitcase event's feature and bar teaser (namespace
// features::minigames::RichSpoils). With a record it shows Amount / Max on its bar ("3/10") and
// the badge once all suitcases are in; without one the bar hides. A tap in the lobby opens the
// game scene when playable (Amount equals Max), else the info scene; in the play scene it shows
// the game teaser beside the running game.
//
// Rules: main thread only. Follows the event's Updated from its initialisation on.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::RichSpoils {

class Event;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateFeatureTeaser(Event& event);
    bool CanPlay() const { return _canPlay; }

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    bool _canPlay = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RichSpoils
