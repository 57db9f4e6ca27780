/*
 * Derives one uniform scale from two rectangle heights and leaves the scale alone when either
 * rectangle is missing.
 */
#include "ui/layout/ScaleFitter.h"

#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ScaleFitter::Rescale() {
    if (scaleMode != ScaleMode::ParentHeightControlsScale) {
        return;
    }
    auto* own = foundation::ExtensionMethods::ToRectTransform(GetTransform());
    auto* parentTransform = GetTransform().Parent();
    auto* parent =
        parentTransform ? foundation::ExtensionMethods::ToRectTransform(*parentTransform) : nullptr;
    if (!own || !parent) {
        return;
    }
    const double parentHeight = parent->GetRect().height;
    const double ownHeight = own->GetRect().height;
    // An own height of 0 would divide by zero; a parent height of 0 would leave overScale alone as
    // the scale.
    if (parentHeight == 0 || ownHeight == 0) {
        return;
    }
    // Parent 300, own 200 and overScale 0.1 give 1.6.
    const double s = parentHeight / ownHeight + overScale;
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace ui
