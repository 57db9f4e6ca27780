#pragma once
// ChipOlymp::Teasers::FeatureTeaser: the ladder's teaser of the feature bar (namespace
// features::leagues::ChipOlymp::Teasers). In the lobby a click closes the feature bar and
// starts the last played game with the ladder as its event, so the play scene shows the
// ladder's game teaser; in a running game it shows that teaser beside the game.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::leagues::ChipOlymp::Teasers {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
};

}  // namespace features::leagues::ChipOlymp::Teasers
