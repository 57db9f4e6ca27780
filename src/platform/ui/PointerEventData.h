#pragma once
// PointerEventData: what the EventSystem tells pointer handlers about the pointer, and
// RaycastResult: one UI hit under a screen point.
//
//   void OnPointerDown(PointerEventData& e) override {
//       if (e.dragging || e.button != PointerButton::Left) return;
//       Vector3 hit = e.pointerCurrentRaycast.worldPosition;
//   }
//
// One record lives per pointer for the pointer's whole life, so handlers see the press
// (pointerPress, pressPosition) while the pointer moves. Positions are screen pixels,
// origin lower left.
// Rules: main thread only. Objects are held as Refs: they read null once destroyed.

#include <cstddef>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::ui {

using engine::Vector2;
using engine::Vector3;

class Camera;
class Canvas;
class Graphic;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    engine::Ref<engine::Object> object;
    engine::Ref<Graphic> graphic;
    engine::Ref<Canvas> canvas;
    // The camera the canvas is hit through; null for overlay canvases.
    engine::Ref<Camera> camera;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // The effective sorting order of the hit canvas.
    int sortingOrder = 0;
    // Place in the sorted list of hits, 0 = topmost.
    std::size_t index = 0;

    bool IsValid() const { return object.Get() != nullptr; }
};

class PointerEventData {
public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous pointer event.
    Vector2 delta;
    Vector2 scrollDelta;
    // A wheel event that belongs to a scroll gesture still in progress (a trackpad swipe).
    bool isScrolling = false;
    // Part of a drag: the pointer moved past the drag threshold while pressed.
    bool dragging = false;
    // The release would still count as a click.
    bool eligibleForClick = false;
    // When false, a drag begins with the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;
    // Unscaled time of the last press.
    double clickTime = 0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer, the one that took the press, the raw hit at the press,
    // the one being dragged, the one a release over it would click.
    engine::Ref<engine::Object> pointerEnter;
    engine::Ref<engine::Object> pointerPress;
    engine::Ref<engine::Object> rawPointerPress;
    engine::Ref<engine::Object> pointerDrag;
    engine::Ref<engine::Object> pointerClick;
    // The objects the pointer is inside, from the hit up to its root.
    std::vector<engine::Ref<engine::Object>> hovered;

    bool used = false;
    void Use() { used = true; }

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
};

}  // namespace platform::ui
