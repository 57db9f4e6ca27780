/*
 * Projects a rect transform's world corners through a camera into output pixels and derives from
 * them an affine map, a bounding box or a clip box. All three share one corner helper, so drawing
 * and clipping agree on corner order and on the downward y axis.
 */
#include "render/internal/ScreenMap.h"

#include <algorithm>
#include <array>

#include "platform/engine/Object.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace render::internal {
namespace {

using platform::engine::Vector2;
using platform::ui::RectTransformUtility;

std::array<Vector2, 4> PixelCorners(const platform::ui::RectTransform& transform,
                                    const platform::ui::Camera* camera, int screenHeight) {
    std::array<Vector2, 4> out;
    const auto corners = transform.GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
        out[i] = {screen.x, screenHeight - screen.y};
    }
    return out;
}

}  // namespace

std::optional<ScreenMap> ScreenMap::Of(const platform::ui::RectTransform& transform,
                                       const platform::ui::Camera* camera, int screenHeight) {
    const platform::ui::Rect rect = transform.GetRect();
    // Written as negated comparisons so that a NaN size is rejected too; the divisions below need
    // a positive width and height.
    if (!(rect.width > 0) || !(rect.height > 0)) {
        return std::nullopt;
    }
    // Corners: lower left, upper left, upper right, lower right.
    const auto c = PixelCorners(transform, camera, screenHeight);
    ScreenMap map;
    map.rect = rect;
    map.origin = c[0];
    // Each axis is a corner difference divided by the local size. With a 200x50 rect, lower left
    // at (100, 500), lower right at (500, 500) and upper left at (100, 400), perX is (2, 0) and
    // perY is (0, -2). Rotation shows up in the other components.
    map.perX = {(c[3].x - c[0].x) / rect.width, (c[3].y - c[0].y) / rect.width};
    map.perY = {(c[1].x - c[0].x) / rect.height, (c[1].y - c[0].y) / rect.height};
    return map;
}

// A rotated rect gives the upright box around its four corners, which is larger than the rect
// itself. Edges are rounded to the nearest pixel.
PixelBox BoundsOf(const platform::ui::RectTransform& transform, const platform::ui::Camera* camera,
                  int screenHeight) {
    const auto c = PixelCorners(transform, camera, screenHeight);
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
            static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
}

// Walks from the object itself up to the root. Disabled masks and those without a rect transform
// do not narrow the clip.
std::optional<PixelBox> ClipOf(const platform::engine::Object& object,
                               const platform::ui::Camera* camera, int screenHeight) {
    std::optional<PixelBox> clip;
    for (const platform::engine::Object* o = &object; o; o = o->Parent()) {
        for (auto* mask : o->GetComponents<platform::ui::RectMask2D>()) {
            if (!mask->Enabled()) {
                continue;
            }
            auto* transform = platform::ui::AsRect(*o);
            if (!transform) {
                continue;
            }
            const auto box = BoundsOf(*transform, camera, screenHeight);
            if (!clip) {
                clip = box;
            } else {
                // Masks that don't overlap leave an inverted box: x ranges 0 to 100 and 150 to 200
                // give x0 = 150 and x1 = 100. That box counts as Empty, meaning nothing is
                // visible, whereas nullopt means no clipping.
                clip->x0 = std::max(clip->x0, box.x0);
                clip->y0 = std::max(clip->y0, box.y0);
                clip->x1 = std::min(clip->x1, box.x1);
                clip->y1 = std::min(clip->y1, box.y1);
            }
        }
    }
    return clip;
}

}  // namespace render::internal
