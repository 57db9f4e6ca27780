#pragma once
// DefaultPlayScene: the play scene's plain controller (namespace features::lobby). It shows and
// hides the play scene and keeps the game and the bet of its last activation ("game",
// "userDefinedBet"); it has no teaser slot yet, so ShowGameTeaser only logs that (channel
// "overlay"). The play scene's own controller replaces it once the game page exists.
//
// Rules: main thread only; it sits on the play scene's root object.

#include <cstdint>

#include "core/scenes/BaseSceneController.h"
#include "core/scenes/IPlayScene.h"

namespace features::lobby {

class DefaultPlayScene : public core::scenes::BaseSceneController, public core::scenes::IPlayScene {
public:
    DefaultPlayScene();

    GamePtr Game() const override { return _game; }
    std::int64_t UserDefinedBet() const { return _userDefinedBet; }
    void ShowGameTeaser(core::feature::BaseTeaserable& teaserable) override;

protected:
    void OnActivated(const core::scenes::SceneParameter& parameter) override;

private:
    GamePtr _game;
    std::int64_t _userDefinedBet = 0;
};

}  // namespace features::lobby
