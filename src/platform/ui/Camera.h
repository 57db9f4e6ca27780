#pragma once
// Camera: a view of the world onto the screen. UI canvases in screen-space-camera or world
// mode are drawn (and hit) through one. A base camera draws first; overlay cameras draw on
// top of it in the order of its stack.
//
//   auto& main = Object::Create("Main Camera").AddComponent<Camera>();
//   auto& popup = Object::Create("Popup Camera").AddComponent<Camera>();
//   popup.SetRenderType(CameraRenderType::Overlay);
//   main.AddToStack(popup);                       // popup draws over main
//   Vector3 screen = main.WorldToScreenPoint({1, 2, 0});
//
// Projection: orthographic, looking along +z from the camera's world position, without
// rotation. The view is 2 x OrthographicSize world units high and Aspect times that wide,
// mapped onto the full screen (pixels, origin lower left); a screen point's z is the
// distance along +z from the camera.
//
// Rules: main thread only. A camera draws while it is active and enabled and is a base
// camera, or an overlay camera in the stack of a drawing base camera. Base cameras draw in
// ascending Depth (equal depths in the order they were enabled). Only overlay cameras may
// join a stack, and only a base camera has one; refusals are logged.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::ui {

using engine::Vector3;

enum class CameraRenderType { Base, Overlay };

class Camera : public engine::Component {
public:
    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }

    // --- The overlay stack of a base camera
    std::vector<Camera*> Stack() const;
    bool AddToStack(Camera& overlay);
    bool InsertIntoStack(std::size_t index, Camera& overlay);
    bool RemoveFromStack(const Camera& overlay);
    void ClearStack() { _stack.clear(); }
    bool StackContains(const Camera& overlay) const;
    // Replaces the stack with these cameras in this order (the reorder of a stack).
    bool SetStack(const std::vector<Camera*>& overlays);

    // --- Projection
    double Depth() const { return _depth; }
    void SetDepth(double depth) { _depth = depth; }
    double OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(double size);
    // Width / height of the view; the screen's unless set.
    double Aspect() const;
    void SetAspect(double aspect);
    void ResetAspect() { _aspect.reset(); }
    int PixelWidth() const;
    int PixelHeight() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // 0 to 1 across the camera's pixels (x, y); z is kept.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // --- Drawing
    bool IsDrawing() const;
    // Every drawing camera, first drawn first.
    static std::vector<Camera*> DrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanJoin(const Camera& overlay) const;

    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<engine::Ref<Camera>> _stack;
    double _depth = 0;
    double _orthographicSize = 5;
    std::optional<double> _aspect;
};

}  // namespace platform::ui
