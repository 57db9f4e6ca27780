#pragma once
// DinoDigger::FeatureTeaser: the digging game's feature teaser view. A tap in the lobby opens
// the rules popup; a tap in the play scene asks the play scene to show the game's teaser.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::DinoDigger {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::minigames::DinoDigger
