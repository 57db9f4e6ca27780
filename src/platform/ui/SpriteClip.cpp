/*
 * Stores the clip polygon and tests points against it by comparing their side of every edge.
 */
#include "platform/ui/SpriteClip.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

void SpriteClip::SetPolygon(std::vector<engine::Vector2> points) {
    _polygon = std::move(points);
    if (auto* graphic = GetObject().GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

bool SpriteClip::Contains(engine::Vector2 local) const {
    if (_polygon.empty()) {
        return true;
    }
    if (_polygon.size() < 3) {
        return false;
    }
    // Inside a convex polygon: the point lies on one side of every edge.
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const auto a = _polygon[i];
        const auto b = _polygon[(i + 1) % _polygon.size()];
        // Positive when the point lies left of the edge from a to b and zero on its line, which
        // sets neither flag, so border points count as inside. For (0, 0) and the edge (-50, -50)
        // to (50, -50) it is 100 x 50 - 0 x 50 = 5000.
        const double cross = (b.x - a.x) * (local.y - a.y) - (b.y - a.y) * (local.x - a.x);
        left = left || cross > 0;
        right = right || cross < 0;
    }
    return !(left && right);
}

}  // namespace platform::ui
