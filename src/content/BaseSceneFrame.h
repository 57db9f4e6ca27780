#pragma once
// The frame of a base scene (namespace content): the lobby and the play scenes are built on
// it, each with its own controller. Under the root canvas: Content (a full-screen backdrop) and
// TransitionContainer (the controller's transitionContainer) holding GameLoadingTransition,
// the scene's own ui::BaseSceneTransition (inactive until a switch shows it) with Background
// (the game's background, a remote image), LoadingIcon (a canvas group around the remote image
// Icon) and HomeButton (hidden until the view shows it).
//
//   SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Lobby");
//   auto& lobby = skeleton.root->AddComponent<LobbySceneV2>();
//   BuildBaseSceneFrame(skeleton, lobby, {0.1, 0.08, 0.2, 1});
//
// Rules: main thread only; call from a scene builder.

#include "platform/engine/Vector.h"

namespace core::scenes {
class BaseSceneController;
}
namespace platform::engine {
class Object;
}
namespace ui {
class BaseSceneTransition;
}

namespace content {

struct SceneSkeleton;

void BuildBaseSceneFrame(const SceneSkeleton& skeleton,
                         core::scenes::BaseSceneController& controller,
                         platform::engine::Color backdrop);

// The same frame for a controller that takes its container and view itself.
struct BaseSceneFrame {
    platform::engine::Object* content = nullptr;
    platform::engine::Object* transitionContainer = nullptr;
    ui::BaseSceneTransition* transition = nullptr;
};
BaseSceneFrame BuildBaseSceneFrame(const SceneSkeleton& skeleton, platform::engine::Color backdrop);

}  // namespace content
