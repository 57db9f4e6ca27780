/*
 * Picks the nearest known aspect ratio for the screen, edits single sides or coordinates of a
 * rectangle, classifies its anchors, and converts or tests positions through a camera. The side
 * and position setters read the current pair and write it back with one coordinate changed. The
 * visibility tests share CountCornersVisibleFrom, which projects the world corners to screen
 * points and counts those inside the screen.
 */
#include "foundation/extensions/Layout.h"

#include <array>
#include <cmath>

#include "platform/ui/Camera.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

namespace foundation::ExtensionMethods {

using platform::engine::Vector2;
using platform::ui::RectTransform;

namespace {

struct RatioClass {
    AspectRatio value;
    double ratio;
};

// In ascending enum order, so that the first nearest wins a tie.
constexpr std::array<RatioClass, 4> kRatios{{
    {AspectRatio::AR_4_3, 4.0 / 3.0},
    {AspectRatio::AR_16_9, 16.0 / 9.0},
    {AspectRatio::AR_16_10, 16.0 / 10.0},
    {AspectRatio::AR_21_9, 21.0 / 9.0},
}};

struct AnchorPoint {
    AnchorPosition position;
    Vector2 point;
};

constexpr std::array<AnchorPoint, 4> kAnchorPoints{{
    {AnchorPosition::Left, {0, 0.5}},
    {AnchorPosition::Bottom, {0.5, 0}},
    {AnchorPosition::Right, {1, 0.5}},
    {AnchorPosition::Top, {0.5, 1}},
}};

// Compares the squared distance, so points closer than 0.00001 count as equal and small rounding
// in the anchors does not matter.
bool SamePoint(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10;
}

}  // namespace

AspectRatio GetCurrentAspectRatio() {
    const double ratio = static_cast<double>(platform::ui::Screen::Width()) /
                         static_cast<double>(platform::ui::Screen::Height());
    RatioClass best = kRatios.front();
    for (const RatioClass& candidate : kRatios) {
        // A ratio of 1.5 lies 0.167 from 4:3, 0.278 from 16:9 and 0.1 from 16:10, so AR_16_10
        // wins. A screen height of 0 gives infinity or NaN; no comparison then succeeds and AR_4_3
        // stays.
        if (std::abs(candidate.ratio - ratio) < std::abs(best.ratio - ratio)) {
            best = candidate;
        }
    }
    return best.value;
}

RectTransform* GetRectTransform(const platform::engine::Object& object) {
    return platform::ui::AsRect(object);
}

// Null when the transform is not a RectTransform.
RectTransform* ToRectTransform(platform::engine::Transform& transform) {
    return dynamic_cast<RectTransform*>(&transform);
}

void StretchToParent(RectTransform& rt) {
    rt.StretchToParent();
}

void SetAnchorPosX(RectTransform& rt, double x) {
    rt.SetAnchoredPosition({x, rt.AnchoredPosition().y});
}

void SetAnchorPosY(RectTransform& rt, double y) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, y});
}

// Shifts the left edge from where it is: an offset of 10 with left 5 becomes 15, while SetLeft
// would make it 5.
void AddToLeft(RectTransform& rt, double left) {
    const Vector2 offset = rt.OffsetMin();
    rt.SetOffsetMin({offset.x + left, offset.y});
}

void SetLeft(RectTransform& rt, double left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void SetBottom(RectTransform& rt, double bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

// The stored offset grows outwards on this side, so the inset is negated: right 20 stores -20.
// SetTop does the same for y.
void SetRight(RectTransform& rt, double right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void SetTop(RectTransform& rt, double top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

AnchorPosition GetAnchorPosition(const RectTransform& rt) {
    for (const AnchorPoint& anchor : kAnchorPoints) {
        // Both anchors must sit on the same listed point, so stretched rectangles and those
        // anchored at a corner fall through to Middle.
        if (SamePoint(rt.AnchorMin(), anchor.point) && SamePoint(rt.AnchorMax(), anchor.point)) {
            return anchor.position;
        }
    }
    return AnchorPosition::Middle;
}

Vector2 CalculateRelativeAnchoredPos(const platform::engine::Transform& target,
                                     const RectTransform* targetParent,
                                     const platform::ui::Camera* layerCamera) {
    if (!targetParent || !layerCamera) {
        return {0, 0};
    }
    const Vector2 screen =
        platform::ui::RectTransformUtility::WorldToScreenPoint(layerCamera, target.Position());
    Vector2 local;
    // A failed conversion returns the same zero as a missing parent or camera, so a caller cannot
    // tell it from a target at the local origin.
    if (!platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *targetParent, screen, layerCamera, local)) {
        return {0, 0};
    }
    return local;
}

int CountCornersVisibleFrom(const RectTransform& rt, const platform::ui::Camera* camera) {
    const platform::ui::Rect screen{0, 0, static_cast<double>(platform::ui::Screen::Width()),
                                    static_cast<double>(platform::ui::Screen::Height())};
    int visible = 0;
    for (const platform::engine::Vector3& corner : rt.GetWorldCorners()) {
        if (screen.Contains(
                platform::ui::RectTransformUtility::WorldToScreenPoint(camera, corner))) {
            ++visible;
        }
    }
    return visible;
}

bool IsFullyVisibleFrom(const RectTransform& rt, const platform::ui::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) == 4;
}

// True for exactly two corners, as when a rectangle hangs over one side of the screen; 1, 3 or 4
// give false.
bool IsPartiallyVisibleFrom(const RectTransform& rt, const platform::ui::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) == 2;
}

bool IsVisibleFrom(const RectTransform& rt, const platform::ui::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) > 0;
}

}  // namespace foundation::ExtensionMethods
