/*
 * Sets a rectangle's size delta to the size stored in Awake plus, per axis, the measured size of
 * another object. All triggers run the same CalculateSize, which starts from the stored size and
 * not the current one, so repeated calls do not add up. Without the other object the target is the
 * start size.
 */
#include "core/scenes/DirtySizeFitter.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace core::scenes {

namespace {
constexpr double MinSquaredChange = 1e-10;
}

platform::ui::RectTransform* DirtySizeFitter::Rect() {
    if (!_rect) {
        _rect = &platform::ui::EnsureRect(GetObject());
    }
    return _rect;
}

void DirtySizeFitter::Awake() {
    _startSize = Rect()->SizeDelta();
}

void DirtySizeFitter::Start() {
    CalculateSize();
}

void DirtySizeFitter::OnEnable() {
    CalculateSize();
}

void DirtySizeFitter::SetAddX(bool value) {
    addX = value;
    CalculateSize();
}

void DirtySizeFitter::SetAddY(bool value) {
    addY = value;
    CalculateSize();
}

void DirtySizeFitter::CalculateSize() {
    platform::ui::Vector2 target = _startSize;
    if (auto* other = sizeToAdd.Get()) {
        const auto size = platform::ui::EnsureRect(*other).GetRect();
        if (addX) {
            target.x += size.width;
        }
        if (addY) {
            target.y += size.height;
        }
    }
    const auto current = Rect()->SizeDelta();
    const double dx = target.x - current.x;
    const double dy = target.y - current.y;
    // Both sides are squared, so the threshold is a distance of 0.00001: a width off by 0.001
    // gives 1e-6 and is written.
    if (dx * dx + dy * dy >= MinSquaredChange) {
        Rect()->SetSizeDelta(target);
    }
}

}  // namespace core::scenes
