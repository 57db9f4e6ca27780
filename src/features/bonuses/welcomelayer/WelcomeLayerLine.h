#pragma once
// WelcomeLayerLine: "Welcome: page 1/4 | 50 000 chips" for every page the welcome layer shows
// (the rewards it shows, "no rewards" for an empty list).

#include "platform/engine/Event.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::WelcomeLayer {

class WelcomeLayerLine : public ui::player::PlayerLine {
public:
    explicit WelcomeLayerLine(ui::player::Write write);
    // The lines come from WelcomeScene::PageShown.
    void Update() {}

private:
    platform::engine::Subscription _pageShown;
};

}  // namespace features::bonuses::WelcomeLayer
