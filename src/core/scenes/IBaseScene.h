#pragma once
// IBaseScene: what the scene manager drives of a base scene, the lobby or the play scene
// (namespace core::scenes). The controller of each base scene implements it, with ILobbyScene
// or IPlayScene on top.
//
//   lobby.Activate(play.Transition(), parameters);       // take over the play scene's view
//   play.Deactivate([&] { lobby.Activate(); });          // hide, then let the lobby in
//   lobby.Deactivate(nullptr, game);                     // leaving the lobby for a game
//
// Base scenes are loaded once at the end of start-up and then only shown and hidden: while
// hidden, their scene loader's direct children are inactive. The transition view, when one
// is handed to Activate, is the other base scene's view that this scene takes over.
//
// Rules: main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "foundation/SceneParameter.h"

namespace platform::engine {
class Scene;
}
namespace core::data::Data {
class Game;
}

namespace core::scenes {

class IBaseSceneTransition;

class IBaseScene {
public:
    using GamePtr = std::shared_ptr<data::Data::Game>;

    virtual ~IBaseScene() = default;

    // The engine scene of the base scene (nullptr outside one).
    virtual platform::engine::Scene* Scene() const = 0;
    // Whether the base scene is shown.
    virtual bool IsActive() const = 0;
    // Shows the scene; the transition, when given, is the other base scene's view to take
    // over; the parameters select what to show.
    virtual void Activate(IBaseSceneTransition* transition = nullptr,
                          std::optional<foundation::SceneParameter> parameter = std::nullopt) = 0;
    // Hides the scene: at once without onComplete, otherwise onComplete once it has gone. The
    // game is the one about to start when the lobby is left for the play scene.
    virtual void Deactivate(std::function<void()> onComplete = {}, GamePtr game = nullptr) = 0;
    // The transition view the scene holds (nullptr for none).
    virtual IBaseSceneTransition* Transition() const = 0;
};

}  // namespace core::scenes
