#pragma once
// EventSystem: turns pointer input into UI events: finds what lies under the pointer
// (raycast), and sends press, release, click, enter, exit, drag and scroll events to the
// handlers (EventHandlers.h). One event system is current; input goes to it.
//
//   auto& events = Object::Create("EventSystem").AddComponent<EventSystem>();
//   events.ClickAt({960, 540});                 // press and release at a screen point
//   events.Click(buyButton);                    // at the centre of its rect
//   events.Drag({900, 500}, {500, 500}, 10);    // over 10 stepped frames
//   events.Scroll({960, 540}, {0, 1});          // one wheel step
//
// Raycast order (RaycastAll, topmost first): canvases drawn without a camera (overlay mode,
// or a camera or world canvas that has none) above camera-drawn ones; among camera canvases the
// later camera in Camera::DrawOrder first; then the higher effective sorting order (Canvas); then
// the later graphic in hierarchy order (scenes by load order, later siblings and children on top).
// Hits are graphics that are raycast targets, enabled and active, on a drawn canvas, inside
// every RectMask2D above them, and below no canvas group that stops raycasts.
//
// The pointer (one; a touch, id 0) follows the usual engine rules:
// - Press: the press handler is the nearest IPointerDownHandler from the hit up (else the
//   nearest IPointerClickHandler); selection moves away unless the press lands on the
//   selected object's select handler; the nearest IDragHandler gets
//   OnInitializePotentialDrag. A press on the same object within 0.3 s (unscaled) of the
//   previous one counts up clickCount.
// - Move: enter/exit for the objects the pointer enters and leaves. While pressed, once the
//   pointer is PixelDragThreshold pixels from the press (or at once without threshold),
//   OnBeginDrag, then OnDrag for this and every later move; when dragging starts on another
//   object than the pressed one, that one gets OnPointerUp (with dragging set) and the press
//   can no longer click.
// - Release: OnPointerUp to the press handler, OnPointerClick when the release's click
//   handler is the press's and the press is still eligible, OnEndDrag when dragging; then
//   the touch lifts: exit for everything the pointer was in.
//
// Drivers: ClickAt and Click send press and release at once (no frame between). Drag
// presses at `from`, then for each of `frames` frames moves one step along the line and
// steps Loop::Current() one frame, and releases at `to`; it must be called outside a frame
// (from the test, not from a component).
//
// Rules: main thread only. The first enabled event system is current.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace platform::ui {

// The order key of an object among everything drawn and hit: its scene handle, then sibling
// indices from the root down; a later path draws on top and is hit first.
std::vector<std::int64_t> HierarchyPath(const engine::Object& object);

class EventSystem : public engine::Component {
public:
    static EventSystem* Current();

    int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    engine::Object* CurrentSelectedObject() const { return _selected.Get(); }
    void SetSelectedObject(engine::Object* object);

    // Every UI hit under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // --- Pointer input (screen pixels)
    void PointerDown(Vector2 screenPoint, PointerButton button = PointerButton::Left);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    // inGesture: the wheel step belongs to a scroll gesture still in progress.
    void Scroll(Vector2 screenPoint, Vector2 delta, bool inGesture = false);
    bool IsPointerDown() const { return _pressed; }
    // Whether the pointer is over a UI hit.
    bool IsPointerOverObject() const { return _data.pointerCurrentRaycast.IsValid(); }
    const PointerEventData& Pointer() const { return _data; }

    // --- Drivers
    void ClickAt(Vector2 screenPoint);
    // Clicks the centre of the object's rect; true when the press landed on the object or
    // below it (false also when it has no rect).
    bool Click(const engine::Object& object);
    // Returns false without a loop or inside a frame (logged), and when a stepped frame
    // destroyed this event system (no release is sent then).
    bool Drag(Vector2 from, Vector2 to, int frames);
    // The centre of the object's rect on the screen; none without a rect transform.
    static std::optional<Vector2> ScreenPointOf(const engine::Object& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RaycastResult TopHit(Vector2 screenPoint) const;
    void Hover(engine::Object* target);
    void ProcessDrag();
    void DeselectIfSelectionChanged(engine::Object* pressed);

    int _dragThreshold = 10;
    PointerEventData _data;
    bool _pressed = false;
    engine::Ref<engine::Object> _lastPress;
    engine::Ref<engine::Object> _selected;
    bool _selecting = false;
};

}  // namespace platform::ui
