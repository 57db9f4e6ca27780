#pragma once
// FeatureBarServices: what the feature bar, the bottom bar and the teaser slots read of the
// scenes (namespace features::lobby). An empty member reads the running scene manager, so
// the client installs nothing; tests set them.
//
//   FeatureBarServices services;
//   services.isPlaySceneActive = [&] { return inGame; };
//   SetFeatureBarServices(std::move(services));
//
// Rules: main thread only; process-wide.

#include <functional>
#include <memory>

namespace core::data::Data {
class Game;
}

namespace features::lobby {

struct FeatureBarServices {
    // ScenesManager::IsPlaySceneActive. Empty and no scene manager: false.
    std::function<bool()> isPlaySceneActive;
    // The running play scene's game. Empty and no play scene: none.
    std::function<std::shared_ptr<core::data::Data::Game>()> playSceneGame;
    // Opens the feature bar: ScenesManager::ShowOverlayScene of its address, no parameter,
    // history kept. Empty and no scene manager: nothing.
    std::function<void()> showFeatureBar;
};

void SetFeatureBarServices(FeatureBarServices services);

// The readings, through the installed members or the running scene manager.
bool IsPlaySceneActive();
std::shared_ptr<core::data::Data::Game> PlaySceneGame();
void ShowFeatureBarScene();

}  // namespace features::lobby
