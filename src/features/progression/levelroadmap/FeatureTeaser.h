#pragma once
// LevelRoadmap::Teasers::FeatureTeaser: the roadmap's feature-bar teaser (namespace
// features::progression::LevelRoadmap::Teasers); a tap in the lobby or the play scene opens
// the roadmap.
//
// Rules: main thread only.

#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::progression::LevelRoadmap::Teasers {

class FeatureTeaser : public ui::DefaultFeatureTeaser {
protected:
    void ClickedInLobbyScene() override { OpenRoadmap(); }
    void ClickedInPlayScene() override { OpenRoadmap(); }

private:
    void OpenRoadmap();
};

}  // namespace features::progression::LevelRoadmap::Teasers
