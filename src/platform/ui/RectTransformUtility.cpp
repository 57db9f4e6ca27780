/*
 * Converts points between the screen and the plane of a UI rectangle, through a camera or, without
 * one, by taking world x and y as screen x and y. The way to a local point leads through the
 * world: the screen point is put on the rect's plane, then brought into the rect's space, where
 * the hit test compares it with the rectangle. A failed conversion makes the hit test report a
 * miss.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/Camera.h"

namespace platform::ui {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screen, const Camera* camera,
                                                              Vector3& world) {
    const Vector3 scale = rect.LossyScale();
    // A zero scale cannot be inverted; the output stays untouched.
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const double planeZ = rect.Position().z;
    if (!camera) {
        world = {screen.x, screen.y, planeZ};
        return true;
    }
    const Vector3 eye = camera->GetTransform().Position();
    // The depth is counted from the eye: eye at -10 and plane at 5 give 15.
    world = camera->ScreenToWorldPoint({screen.x, screen.y, planeZ - eye.z});
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screen, const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) {
        return false;
    }
    const Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect, const Camera* camera) {
    const Vector2 c = rect.GetRect().Center();
    return WorldToScreenPoint(camera, rect.TransformPoint({c.x, c.y, 0}));
}

}  // namespace platform::ui
