#pragma once
// Derby::FeatureTeaser: the derby's entry of the feature bar (namespace
// features::competitions::Derby). In the lobby a tap opens the rules
// ("derby/Scenes/HelpScene"); in the play scene it shows the derby's game teaser beside the
// running game.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::competitions::Derby {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::competitions::Derby
