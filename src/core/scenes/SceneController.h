#pragma once
// SceneController: the base of the one main script of every scene that the scene manager
// opens (namespace core::scenes). Each feature derives its scene class from it.
//
//   class ShopScene : public SceneController {
//   protected:
//       void Initialize(const SceneParameter& parameter) override {
//           ExtensionMethods::TryGetValueAs(parameter, "tab", _tab);
//       }
//       void OnDestroy() override { _wallet.Reset(); SceneController::OnDestroy(); }
//   };
//   ...
//   controller.CloseScene();                  // through ScenesManager, with history
//
// Life: created with its scene; the manager initialises it once after the scene's visible
// images have loaded (InitializeInternal: it subscribes to close requests first, so a scene
// whose Initialize throws can still be closed); it may receive messages (HandleMessage) any
// time after; it is closed once. A close request runs OnRequestCloseScene, which sets
// IsClosing and runs CloseRoutine: every "exit" tween animation of the scene plays (a
// completed one backwards), and once none is playing DestroyScene releases the scene's
// sprites, skinned text styling, skin content and remote textures and hands the scene to
// the manager for unloading. A scene without tween animations is destroyed in the frame of
// its close request.
//
// Overriding: an OnRequestCloseScene that closes normally calls the base; a CloseRoutine
// must end with DestroyScene(); an OnDestroy override must call the base (it unsubscribes
// from close requests).
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "foundation/SceneParameter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Scene;
}
namespace platform::ui {
class Camera;
class Canvas;
}  // namespace platform::ui

namespace core::scenes {

using foundation::SceneParameter;

class SceneLoader;
class ScenesManager;

class SceneController : public platform::engine::Component {
public:
    SceneController();
    ~SceneController() override;

    // --- Set in the scene template
    // Open as a popup: false hides everything below it.
    bool popupModeSeeThrough = true;
    // Open as an overlay: false hides everything below it.
    bool overlayModeSeeThrough = false;

    bool CanSeeThroughInPopupMode() const { return popupModeSeeThrough; }
    bool CanSeeThroughInOverlayMode() const { return overlayModeSeeThrough; }

    // The SceneLoader on this object or its nearest ancestor (else the scene's first), cached.
    SceneLoader* Loader();
    platform::ui::Camera* Camera();
    platform::ui::Canvas* Canvas();
    // The engine scene's name ("" outside a scene).
    std::string Name() const;

    bool IsClosing() const { return _isClosing; }
    // Loaded as the replacement of an overlay swap that is still removing the old overlay.
    bool SceneSwapInProgress() const { return _sceneSwapInProgress; }
    void SetSceneSwapInProgress(bool value) { _sceneSwapInProgress = value; }

    // Closes this scene through the scene manager, with history unless turned off.
    void CloseScene();
    // Turns history off for good, then CloseScene.
    void CloseSceneWithoutHistory();

    // What scene templates bind to a back button; CloseScene by default.
    virtual void CloseSceneAndGoBack();
    // ScenesManager::SendMessage delivers here; nothing by default.
    virtual void HandleMessage(const SceneParameter& parameter);

    // Called by the manager once, when it activates the scene: subscribes to close
    // requests, then Initialize (an empty bag for none).
    void InitializeInternal(ScenesManager& manager, std::optional<SceneParameter> parameter);

protected:
    // When not closing yet: IsClosing, then CloseRoutine on this component.
    virtual void OnRequestCloseScene();
    // The exit-tween close; must end with DestroyScene().
    virtual platform::engine::Routine CloseRoutine();
    // Unsubscribes from close requests.
    void OnDestroy() override;
    virtual void Initialize(const SceneParameter& parameter) = 0;

    // Releases the scene's resources and hands it to ScenesManager::DestroyScene.
    void DestroyScene();

    ScenesManager* Manager() const;

private:
    void OnCloseRequest(platform::engine::Scene& scene);
    void StopListening();

    platform::engine::Ref<SceneLoader> _loader;
    platform::engine::Ref<ScenesManager> _manager;
    platform::engine::EventToken _closeRequest = 0;
    bool _isClosing = false;
    bool _closeWithHistory = true;
    bool _sceneSwapInProgress = false;
};

}  // namespace core::scenes
