/*
 * Lets the pointer drag an object inside its parent's rect. A press stores the offset between
 * object and pointer, each drag adds it to the new pointer position, and the release ends the
 * grab. Both positions come from PointerLocal, so they share one coordinate space.
 */
#include "features/progression/loyalty/Grabbable.h"

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace features::progression::Loyalty {

using platform::engine::Vector2;

std::optional<Vector2> Grabbable::PointerLocal(Vector2 screen) const {
    const auto* parent = GetObject().Parent();
    const auto* rect = parent ? platform::ui::AsRect(*parent) : nullptr;
    auto* canvas = platform::ui::Canvas::Of(GetObject());
    Vector2 local;
    if (!rect || !platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, screen, canvas ? canvas->EventCamera() : nullptr, local)) {
        return std::nullopt;
    }
    return local;
}

void Grabbable::SetGrabbed(bool grabbed, Vector2 screenPoint) {
    // Repeated calls neither raise the events again nor recompute the offset in the middle of a
    // drag.
    if (grabbed == _grabbed) {
        return;
    }
    _grabbed = grabbed;
    if (grabbed) {
        const auto local = PointerLocal(screenPoint);
        const Vector2 at = platform::ui::EnsureRect(GetObject()).AnchoredPosition();
        // With the object at (100, 50) and the press at (90, 40) the offset is (10, 10), so a drag
        // to (200, 40) puts the object at (210, 50) without a jump. An unreadable pointer gives a
        // zero offset.
        _offset = local ? Vector2{at.x - local->x, at.y - local->y} : Vector2{};
        onGrabbed.Raise();
    } else {
        onReleased.Raise();
    }
}

void Grabbable::OnPointerDown(platform::ui::PointerEventData& eventData) {
    if (isGrabbable) {
        SetGrabbed(true, eventData.position);
    }
}

void Grabbable::OnPointerUp(platform::ui::PointerEventData& eventData) {
    // Does not look at isGrabbable, so an object made ungrabbable while held can still be
    // released.
    SetGrabbed(false, eventData.position);
}

void Grabbable::OnDrag(platform::ui::PointerEventData& eventData) {
    if (!_grabbed) {
        return;
    }
    // When the point cannot be converted the object stays where it was for this event.
    if (const auto local = PointerLocal(eventData.position)) {
        platform::ui::EnsureRect(GetObject())
            .SetAnchoredPosition({local->x + _offset.x, local->y + _offset.y});
    }
}

}  // namespace features::progression::Loyalty
