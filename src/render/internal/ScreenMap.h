#pragma once
// ScreenMap: the affine map from a graphic's local rect space to output pixels (x right, y
// down), taken from its rect transform's world corners through its canvas's camera, so scale
// and rotation show. Internal to the renderer.

#include <cmath>
#include <optional>

#include "platform/engine/Vector.h"
#include "platform/ui/Rect.h"

namespace platform::engine {
class Object;
}

namespace platform::ui {
class Camera;
class RectTransform;
}  // namespace platform::ui

namespace render::internal {

struct ScreenMap {
    platform::engine::Vector2 origin;  // the rect's lower-left corner
    platform::engine::Vector2 perX;    // pixels per local unit along the rect's x
    platform::engine::Vector2 perY;    // ... and along its y
    platform::ui::Rect rect;

    platform::engine::Vector2 operator()(double x, double y) const {
        const double dx = x - rect.x;
        const double dy = y - rect.y;
        return {origin.x + perX.x * dx + perY.x * dy, origin.y + perX.y * dx + perY.y * dy};
    }
    // Output pixels per local unit (the canvas's scale times the object's).
    double Scale() const { return std::hypot(perY.x, perY.y); }

    // nullopt for a rect without area.
    static std::optional<ScreenMap> Of(const platform::ui::RectTransform& transform,
                                       const platform::ui::Camera* camera, int screenHeight);
};

// The screen pixel rectangle (x, y from the top left) a rect transform covers.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox BoundsOf(const platform::ui::RectTransform& transform, const platform::ui::Camera* camera,
                  int screenHeight);

// The intersection of the screen bounds of every enabled RectMask2D on the object and above
// it; nullopt without a mask.
std::optional<PixelBox> ClipOf(const platform::engine::Object& object,
                               const platform::ui::Camera* camera, int screenHeight);

}  // namespace render::internal
