#pragma once
// Controllers for scenes without logic of their own (namespace core::scenes).
//
//   root.AddComponent<DefaultSceneController>();        // a scene that only shows content
//   root.AddComponent<VideoAdScene>();                  // "common/scenes/VideoAd"
//   auto& example = root.AddComponent<ExampleOverlayScene>();
//   example.loadPrefab = "examples/prefabs/Card";       // a template copied into the canvas
//
// VideoAdScene is the curtain the video-ad service opens while an advertisement plays and
// closes afterwards without history. ExampleOverlayScene closes without exit tweens.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace core::scenes {

class DefaultSceneController : public SceneController {
protected:
    void Initialize(const SceneParameter& /*parameter*/) override {}
};

class VideoAdScene : public SceneController {
public:
    static constexpr std::string_view Address = "common/scenes/VideoAd";

protected:
    void Initialize(const SceneParameter& /*parameter*/) override {}
};

class ExampleOverlayScene : public SceneController {
public:
    // --- Set in the scene template: the address of an object template, or empty.
    std::string loadPrefab;

protected:
    // A copy of loadPrefab under the root canvas, keeping its world position.
    void Initialize(const SceneParameter& parameter) override;
    // Destroys the scene at once, then waits one frame.
    platform::engine::Routine CloseRoutine() override;
};

}  // namespace core::scenes
