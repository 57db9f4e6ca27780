#pragma once
// BuyView: what the buy layer's two views share (namespace features::lobby::MegaFlashWin):
// the view's game, the time texts in their largest unit only, and the end of a purchase
// (success: the layer closes and the game starts; failure: the error line, then the layer
// closes). The views are pages of the layer's switchable-view set.
//
// Rules: main thread only.

#include <chrono>
#include <memory>
#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace core::data::Data {
class Game;
}

namespace features::lobby::MegaFlashWin {

class BuyView : public ui::SwitchViewController {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    const GamePtr& Game() const { return _game; }
    // The layer this view closes when a purchase ends; found above the view when unset.
    void SetLayer(core::scenes::SceneController* layer) { _layer = layer; }

    virtual void Setup(GamePtr game);

    // The span in its largest unit only ("1 day ", "5 hours "); "" for a negative span.
    static std::string Largest(std::chrono::seconds span);

protected:
    // After a purchase: close the layer, then play the game on success; log errorLine first
    // on failure.
    void Finish(bool success, const std::string& errorLine);

private:
    GamePtr _game;
    platform::engine::Ref<core::scenes::SceneController> _layer;
};

}  // namespace features::lobby::MegaFlashWin
