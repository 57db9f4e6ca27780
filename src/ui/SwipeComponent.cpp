/*
 * Remembers where a drag began and, when it ends, raises onSwipe if Matches accepts the two
 * positions.
 */
#include "ui/SwipeComponent.h"

#include <cmath>

namespace ui {

namespace {
constexpr double MinMovement = 1e-5;
}

void SwipeComponent::OnBeginDrag(platform::ui::PointerEventData& eventData) {
    _initialPosition = eventData.position;
}

void SwipeComponent::OnEndDrag(platform::ui::PointerEventData& eventData) {
    if (Matches(direction, _initialPosition, eventData.position)) {
        onSwipe.Raise();
    }
}

bool SwipeComponent::Matches(Direction direction, platform::engine::Vector2 start,
                             platform::engine::Vector2 end) {
    double dx = end.x - start.x;
    double dy = end.y - start.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > MinMovement) {
        dx /= length;
        dy /= length;
    } else {
        // Too short to have a main axis: both parts become equal, so only the sign test below
        // decides.
        dx = dy = 0;
    }
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    switch (direction) {
        case Direction::Left:
            // From (0, 0) to (-30, 10), ax is about 0.95 and ay about 0.32, so Left matches; the
            // negated test lets ties through.
            return !(ax < ay) && end.x <= start.x;
        case Direction::Right:
            return !(ax < ay) && start.x <= end.x;
        case Direction::Up:
            return !(ay < ax) && start.y <= end.y;
        case Direction::Down:
            return !(ay < ax) && end.y <= start.y;
    }
    return false;
}

}  // namespace ui
