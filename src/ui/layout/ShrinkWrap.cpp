/*
 * Searches the object's descendants for the tallest rectangle and resizes the object to it when
 * the heights differ.
 */
#include "ui/layout/ShrinkWrap.h"

#include <algorithm>
#include <optional>

#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

// Recurses depth first and raises `tallest` in place. An inactive child is skipped with its whole
// subtree, while an active one without a rectangle is still searched. The optional stays empty
// when no rectangle turns up, which keeps that case apart from a height of 0.
void TallestBelow(const platform::engine::Object& object, std::optional<double>& tallest) {
    for (auto* child : object.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (auto* rt = foundation::ExtensionMethods::GetRectTransform(*child)) {
            tallest = std::max(tallest.value_or(0.0), rt->GetRect().height);
        }
        TallestBelow(*child, tallest);
    }
}

}  // namespace

void ShrinkWrap::LateUpdate() {
    if (!wrapY) {
        return;
    }
    auto* own = foundation::ExtensionMethods::GetRectTransform(GetObject());
    if (!own) {
        return;
    }
    std::optional<double> tallest;
    TallestBelow(GetObject(), tallest);
    if (tallest && *tallest != own->GetRect().height) {
        own->SetSizeWithCurrentAnchors(platform::ui::RectAxis::Vertical, *tallest);
    }
}

}  // namespace ui
