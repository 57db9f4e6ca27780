#pragma once
// Grabbable: an object the player may drag (namespace features::progression::Loyalty). A press
// on it grabs it, the release lets it go; while grabbed it follows the pointer, keeping the
// offset between the pointer and the object at the press. The pointer is read in the parent's
// rect through the camera of the object's canvas.
//
//   auto& lid = object.AddComponent<Grabbable>();
//   lid.onGrabbed.Subscribe([] { ... });
//
// Rules: main thread only. Setting Grabbed to what it is does nothing.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace features::progression::Loyalty {

class Grabbable : public platform::engine::Component,
                  public platform::ui::IPointerDownHandler,
                  public platform::ui::IPointerUpHandler,
                  public platform::ui::IDragHandler {
public:
    // --- Set in the scene
    bool isGrabbable = true;
    platform::engine::Event<> onGrabbed;
    platform::engine::Event<> onReleased;

    bool IsGrabbable() const { return isGrabbable; }
    void SetIsGrabbable(bool value) { isGrabbable = value; }
    bool Grabbed() const { return _grabbed; }
    // Grabs at the screen point, or lets go.
    void SetGrabbed(bool grabbed, platform::engine::Vector2 screenPoint = {});

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;

private:
    // The screen point in the parent's rect; none outside a canvas.
    std::optional<platform::engine::Vector2> PointerLocal(platform::engine::Vector2 screen) const;

    bool _grabbed = false;
    platform::engine::Vector2 _offset{};
};

}  // namespace features::progression::Loyalty
