/*
 * Adjusts one layout property of its object to make room for a screen notch. Awake decides whether
 * there is a notch, passes a fixed width to Apply and, if asked, resets the right edge afterwards.
 * Apply picks the property from targetModifier; the Add and Stretch cases act only when there is a
 * notch. They add to the current value, so running Apply twice would shift the layout twice.
 */
#include "ui/layout/Notcher.h"

#include <cmath>

#include "core/config/Device.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace ui {

using platform::ui::RectTransform;

void Notcher::Awake() {
    const auto* device = core::app::Device::Current();
    // Without a current device object, the screen's cutout list decides instead.
    const bool hasNotch = device ? device->HasNotch() : !platform::ui::Screen::Cutouts().empty();
    // The width is a constant, not a measurement of the actual cutout.
    const double width = hasNotch ? core::app::Device::kNotchWidth : 0;
    Apply(hasNotch, width);
    // This comes after Apply so that the reset has the last word on the right edge, whatever the
    // modifier did to the rect.
    if (resetRight) {
        if (auto* rt = foundation::ExtensionMethods::ToRectTransform(GetTransform())) {
            foundation::ExtensionMethods::SetRight(*rt, 0);
        }
    }
}

void Notcher::Apply(bool hasNotch, double w) {
    auto* rt = foundation::ExtensionMethods::ToRectTransform(GetTransform());
    auto* element = GetObject().GetComponent<platform::ui::LayoutElement>();
    // The rect pointer is null when the object has no rect transform; the helpers then do nothing,
    // so the cases below need no check of their own.
    const auto moveX = [rt](double dx) {
        if (rt) {
            rt->SetAnchoredPosition({rt->AnchoredPosition().x + dx, rt->AnchoredPosition().y});
        }
    };
    // Changing the minimum offset moves the left edge and leaves the right edge alone, so the rect
    // changes width, whereas moveX shifts it whole.
    const auto offsetMinX = [rt](double dx) {
        if (rt) {
            rt->SetOffsetMin({rt->OffsetMin().x + dx, rt->OffsetMin().y});
        }
    };
    switch (targetModifier) {
        case Modifier::ReduceLayoutMinWidth:
            if (!hasNotch && element) {
                element->SetMinWidth(element->MinWidth() - w);
            }
            break;
        case Modifier::ReduceAnchoredPositionX:
            if (!hasNotch) {
                moveX(-w);
            }
            break;
        case Modifier::ReduceOffsetMinX:
            if (!hasNotch) {
                offsetMinX(-w);
            }
            break;
        case Modifier::AddLayoutMinWidth:
            // An object without a layout element is left unchanged. With one, a minimum width of
            // 100 and a w of 40 give 140.
            if (hasNotch && element) {
                element->SetMinWidth(element->MinWidth() + w);
            }
            break;
        case Modifier::AddAnchoredPositionX:
            if (hasNotch) {
                moveX(w);
            }
            break;
        case Modifier::AddOffsetMinX:
            if (hasNotch) {
                offsetMinX(w);
            }
            break;
        case Modifier::AddStretchedLeft:
            if (hasNotch && rt) {
                foundation::ExtensionMethods::AddToLeft(*rt, w);
            }
            break;
        case Modifier::AddPaddingLeft:
            if (hasNotch) {
                if (auto* group = GetObject().GetComponent<platform::ui::LayoutGroup>()) {
                    // The padding is a local copy, so it has to be written back with SetPadding
                    // for the new left value to count.
                    auto padding = group->Padding();
                    padding.left = std::nearbyint(padding.left + w);  // halves to even
                    group->SetPadding(padding);
                }
            }
            break;
        case Modifier::StretchWidth:
            if (hasNotch && rt) {
                rt->SetSizeDelta({rt->SizeDelta().x + w, rt->SizeDelta().y});
                // With a centred pivot, a w of 40 grows the rect by 20 on both sides; moving it
                // right by 20 puts the left edge back where it was and all the growth on the
                // right.
                moveX(w / 2);
            }
            break;
    }
}

}  // namespace ui
