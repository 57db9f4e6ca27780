/*
 * Holds the points, end colours and width of a line and marks the graphic's vertices dirty when
 * one of them is set.
 */
#include "platform/ui/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// The clamp runs before the cast, so a negative count gives two points instead of a huge unsigned
// size.
LineRenderer::LineRenderer(int positionCount)
    : _positions(static_cast<std::size_t>(std::max(2, positionCount))) {
    SetRaycastTarget(false);
}

engine::Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        return {};
    }
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, engine::Vector3 world) {
    if (index < 0 || index >= PositionCount()) {
        return;
    }
    _positions[static_cast<std::size_t>(index)] = world;
    SetVerticesDirty();
}

void LineRenderer::SetColors(Color start, Color end) {
    _start = start;
    _end = end;
    SetVerticesDirty();
}

void LineRenderer::SetWidth(double pixels) {
    // NaN, infinite and negative widths become 0.
    _width = std::isfinite(pixels) && pixels > 0 ? pixels : 0;
    SetVerticesDirty();
}

bool LineRenderer::Raycast(Vector2, const Camera*) const {
    return false;
}

}  // namespace platform::ui
