#pragma once
// BuyLayerScene: the popup "megaflashwin/scenes/BuyLayer" that unlocks a flash game (namespace
// features::lobby::MegaFlashWin). It takes the scene parameter "game" and sets up its single
// and bundle views with it.
//
// Without the game it logs the error "No Game was supplied as a Parameter!" and closes. A
// game without buy options (not on offer, or no answer yet) logs a warning and closes too:
// the layer never shows a price it does not have.
//
// Rules: main thread only.

#include <memory>

#include "core/scenes/SceneController.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::MegaFlashWin {

class BuyViewSingle;
class BuyViewBundle;

class BuyLayerScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    BuyViewSingle* singleView = nullptr;
    BuyViewBundle* bundleView = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::shared_ptr<core::data::Data::Game> _game;
};

}  // namespace features::lobby::MegaFlashWin
