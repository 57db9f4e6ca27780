#pragma once
// SceneTester: starts the app from a single feature scene during development (namespace
// core::scenes). Placed in a feature scene that is opened without the boot scene, it waits for
// the app's start-up, then initialises the scene's controller with no parameters once the
// scene loader has its visible images, and shows it when it is the lobby or the play scene.
//
// It removes its own object at once when the app was started normally (the boot object
// exists) or when two or more scene testers are loaded. An app started this way cannot reload
// (App::Reload refuses with an error).
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::scenes {

class SceneTester : public platform::engine::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    void OnStartupFinished();
    void InitializeScene();

    platform::engine::Subscription _startup;
    platform::engine::Subscription _imagesLoaded;
};

}  // namespace core::scenes
