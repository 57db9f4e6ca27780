/*
 * Tests a screen point against a mask's rect, and against the masks on an object and its
 * ancestors.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform::ui {

bool RectMask2D::Contains(engine::Vector2 screenPoint, const Camera* camera) const {
    // EnsureRect may give the mask's object a RectTransform here, although this method is const.
    return RectTransformUtility::RectangleContainsScreenPoint(EnsureRect(GetObject()), screenPoint,
                                                              camera);
}

bool RectMask2D::PassesMasks(const engine::Object& object, engine::Vector2 screenPoint,
                             const Camera* camera) {
    for (const engine::Object* o = &object; o; o = o->Parent()) {
        for (const RectMask2D* mask : o->GetComponents<RectMask2D>()) {
            // One failing mask decides; with no enabled mask on the way up the point passes.
            if (mask->IsActiveAndEnabled() && !mask->Contains(screenPoint, camera)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace platform::ui
