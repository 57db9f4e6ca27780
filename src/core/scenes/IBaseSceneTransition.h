#pragma once
// IBaseSceneTransition: what the scene manager drives of a base scene's transition view, the
// view that covers the switch to a game with the game's background and icon (namespace
// core::scenes). The view itself is a UI component (ui::BaseSceneTransition); base scenes
// hand it out through IBaseScene::Transition.
//
//   transition.Loaded.Subscribe([&] { transition.ShowBackground(); transition.ShowGameIcon(); });
//   transition.LoadRemoteAssets(game.Slug());
//
// Rules: main thread only. Loaded is raised once per LoadRemoteAssets, also when the
// background image failed to load.

#include <string>

#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace core::scenes {

class IBaseSceneTransition {
public:
    virtual ~IBaseSceneTransition() = default;

    // Loads the game's background and icon; raises Loaded when the background's load ended.
    virtual void LoadRemoteAssets(const std::string& gameSlug) = 0;
    virtual void ShowBackground() = 0;
    virtual void HideBackground() = 0;
    virtual void ShowGameIcon() = 0;
    virtual void HideGameIcon() = 0;
    // Clears both images and deactivates the view's object.
    virtual void Reset() = 0;
    // The object that carries the view (activated while a switch is shown).
    virtual platform::engine::Object& ViewObject() = 0;

    platform::engine::Event<> Loaded;
};

}  // namespace core::scenes
