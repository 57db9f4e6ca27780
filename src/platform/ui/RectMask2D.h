#pragma once
// RectMask2D: clips what lies below it to its own rect: outside the rect nothing below
// is drawn or hit (a scroll view's viewport, for example).
//
//   viewport.AddComponent<RectMask2D>();
//
// Rules: main thread only. A disabled mask clips nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace platform::ui {

class Camera;

class RectMask2D : public engine::Component {
public:
    // Whether the screen point lies inside the mask's rect.
    bool Contains(engine::Vector2 screenPoint, const Camera* camera) const;
    // Whether every enabled mask on the object and its ancestors contains the point.
    static bool PassesMasks(const engine::Object& object, engine::Vector2 screenPoint,
                            const Camera* camera);
};

}  // namespace platform::ui
