#pragma once
// IPlayScene: the play scene's side of the base-scene contract (namespace core::scenes),
// reached through ScenesManager::PlayScene. The play scene receives the scene parameters
// "game" (std::shared_ptr<Data::Game>) and "userDefinedBet" (std::int64_t) when it is
// activated for a game.
//
//   if (scenes.IsPlaySceneActive()) scenes.PlayScene()->ShowGameTeaser(teaserable);
//
// Rules: main thread only.

#include "core/scenes/IBaseScene.h"

namespace core::feature {
class BaseTeaserable;
}

namespace core::scenes {

class IPlayScene : public virtual IBaseScene {
public:
    // The game currently shown (nullptr before the first game).
    virtual GamePtr Game() const = 0;
    // Shows the feature's game teaser beside the running game.
    virtual void ShowGameTeaser(feature::BaseTeaserable& teaserable) = 0;
};

}  // namespace core::scenes
