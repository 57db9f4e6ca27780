#pragma once
// SceneLoader: the script on a root object of every scene opened through the scene manager
// (namespace core::scenes). It holds the scene's camera and root canvas, preloads the scene's
// skinned images (it is an AssetPreloader), and applies the order index that stacks the scene.
//
//   Object& root = scene.CreateObject("Shop");          // the first root object
//   auto& loader = root.AddComponent<SceneLoader>();     // first, so it wakes first
//   Object& cameraObject = Object::Create("Camera", &root);
//   auto& camera = cameraObject.AddComponent<Camera>();
//   camera.SetRenderType(CameraRenderType::Overlay);
//   Object& canvasObject = Object::Create("Canvas", &root);
//   auto& canvas = canvasObject.AddComponent<Canvas>();
//   canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
//   canvas.SetWorldCamera(&camera);
//   loader.camera = &camera;
//   loader.canvas = &canvas;
//
// Keep the camera on an object of its own: the camera stack switches that object on and off
// to hide covered scenes.
//
// Waking: the preload starts at once, except in the start-up mode SkipStartup, where the
// direct children are hidden and the preload waits for App::AppStartupFinished.
//
// Order index (set once, when the scene is activated): the root canvas's sorting order
// becomes the index, every other canvas and every particle system of the scene is raised by
// it, and the loader's object moves to x = index x ScenesManager::DistanceBetweenScenes so the
// scenes' worlds never overlap.
//
// Rules: main thread only.

#include "foundation/assets/AssetPreloader.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Camera;
class Canvas;
}  // namespace platform::ui

namespace core::scenes {

class SceneController;

class SceneLoader : public foundation::AssetPreloader {
public:
    // --- Set in the scene template
    platform::engine::Ref<platform::ui::Camera> camera;
    platform::engine::Ref<platform::ui::Canvas> canvas;

    int OrderIndex() const { return _orderIndex; }
    void SetOrderIndex(int index);
    // The first SceneController of the loader's scene, inactive objects included.
    SceneController* Controller() const;

protected:
    void Awake() override;

private:
    int _orderIndex = 0;
    platform::engine::Subscription _startupFinished;
};

}  // namespace core::scenes
