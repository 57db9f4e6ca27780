#pragma once
// BaseSceneController: a scene controller that is a base scene (namespace core::scenes): it
// shows and hides its scene by activation and holds the transition view that moves between
// the lobby and the play scene.
//
//   auto& lobby = skeleton.root->AddComponent<LobbySceneV2>();
//   lobby.transitionContainer = &container;            // set in the scene
//   lobby.SetTransition(&transitionView);               // the scene's own view
//   ...
//   lobby.Activate(play.Transition(), parameters);     // the scene manager switches
//
// Activate enables the scene loader's direct children and sets IsActive; a transition handed
// in is taken over: kept, moved under transitionContainer, its background hidden at once and
// the view reset one second later. Deactivate clears IsActive and disables the loader's
// children at once, then calls onComplete when given. The parameters of the last activation
// stay readable (Parameters).
//
// Log lines on "overlay": "Activate <name> Scene", "Deactivate <name> Scene".
//
// Rules: main thread only. The controller sits on the scene's root object next to the loader
// (that object stays active while the scene is hidden). A transition view whose object was
// destroyed reads as none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scenes/IBaseScene.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace core::scenes {

class BaseSceneController : public SceneController, public virtual IBaseScene {
public:
    // The delayed action that resets a taken-over transition view.
    static constexpr std::string_view TransitionResetId = "transition-reset";
    static constexpr double TransitionResetDelay = 1.0;

    // --- Set in the scene template
    // Where a transition view taken over from the other base scene is placed (none: it stays
    // where it is).
    platform::engine::Ref<platform::engine::Object> transitionContainer;
    // The transition view the scene starts with.
    void SetTransition(IBaseSceneTransition* transition);

    platform::engine::Scene* Scene() const override;
    bool IsActive() const override { return _isActive; }
    void Activate(IBaseSceneTransition* transition = nullptr,
                  std::optional<SceneParameter> parameter = std::nullopt) override;
    void Deactivate(std::function<void()> onComplete = {}, GamePtr game = nullptr) override;
    IBaseSceneTransition* Transition() const override;

    // The parameters of the last activation (empty before the first).
    const SceneParameter& Parameters() const { return _parameters; }

protected:
    // displayName names the scene in the log lines ("Lobby", "Play").
    explicit BaseSceneController(std::string displayName);

    // Base scenes read their parameters when they are activated, not when they load.
    void Initialize(const SceneParameter& parameter) override;
    // After every activation, with its parameters.
    virtual void OnActivated(const SceneParameter& parameter);
    // Clears IsActive and logs the deactivation; what is hidden when is the caller's.
    void MarkDeactivated();
    // Leaving for a game (the lobby's way): IsActive cleared; with a game and a held view, the
    // view loads the game's artwork and, once it is up (exactly once), onArtwork runs and one
    // second later onComplete, then the loader's children go off (unless activated again in
    // between). Without a game or a view, onComplete and the children at once.
    void DeactivateAfterArtwork(std::function<void()> onComplete, GamePtr game,
                                std::function<void()> onArtwork);
    static constexpr double HandOverDelay = 1.0;

private:
    void TakeOverTransition(IBaseSceneTransition& transition);
    void ResetTransition();

    std::string _displayName;
    IBaseSceneTransition* _transition = nullptr;
    platform::engine::Ref<platform::engine::Object> _transitionObject;
    bool _isActive = false;
    SceneParameter _parameters;
};

}  // namespace core::scenes
