#pragma once
// DiamondBash::FeatureTeaser: the gem race's entry of the feature bar (namespace
// features::competitions::DiamondBash): in the lobby a tap starts the last played game, in the
// play scene it opens the info overlay "diamondbash/scenes/info_layer".
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::competitions::DiamondBash {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::competitions::DiamondBash
