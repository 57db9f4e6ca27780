#pragma once
// RectTransformUtility: conversions between screen points and rect transforms.
//
//   Vector2 local;
//   if (RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {640, 360}, nullptr, local))
//       ...;                                            // local point in rt's space
//   bool hit = RectTransformUtility::RectangleContainsScreenPoint(rt, {640, 360}, nullptr);
//
// The camera is the one the rect's canvas is drawn through (Canvas::EventCamera); nullptr
// for overlay canvases, whose world space is screen space. Everything lies in the plane of
// the rect (the UI rotates only about z).
//
// Rules: main thread only. A rect scaled to zero on x or y maps no point.

#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class Camera;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The world point on the rect's plane under the screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
    // The rect's centre on the screen.
    static Vector2 ScreenCenter(const RectTransform& rect, const Camera* camera);
};

}  // namespace platform::ui
