#pragma once
// SlotRace::FeatureTeaser: the slot race's entry of the feature bar (namespace
// features::competitions::SlotRace). In the lobby a tap closes the feature bar and starts the
// last played game with the event; in the play scene it shows the event's game teaser beside
// the running game.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::competitions::SlotRace {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::competitions::SlotRace
