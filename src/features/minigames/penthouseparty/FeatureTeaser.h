#pragma once
// PenthouseParty::FeatureTeaser: the feature, bar and tab teasers of the penthouse (namespace
// features::minigames::PenthouseParty). In the lobby a tap opens the info layer; beside a
// running slot it asks the play scene for the event's game teaser.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::PenthouseParty {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::minigames::PenthouseParty
