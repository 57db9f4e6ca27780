#pragma once
// SpinCup::FeatureTeaser: the spin cup's entry of the feature bar (namespace
// features::competitions::SpinCup). In the lobby a tap opens the rules; in the play scene it
// shows the cup's game teaser beside the running game.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::competitions::SpinCup {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::competitions::SpinCup
