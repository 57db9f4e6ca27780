#pragma once
// The rect of a shop view's part that may be gone; the rect is made when the part has none.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::ShopV2 {

inline platform::ui::RectTransform* RectOf(
    const platform::engine::Ref<platform::engine::Object>& object) {
    auto* target = object.Get();
    return target ? &platform::ui::EnsureRect(*target) : nullptr;
}

}  // namespace features::shop::ShopV2
