#pragma once
// InfoScene: the suitcase game's rules (namespace features::minigames::RichSpoils; the overlay
// "richspoils/Scenes/InfoScene"). Its play button starts the last played game with the event
// as the game's source, or closes the scene when no game was played yet.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::minigames::RichSpoils {

class InfoScene : public core::scenes::SceneController {
public:
    void OnTapPlayNow();

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::minigames::RichSpoils
