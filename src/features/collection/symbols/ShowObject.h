#pragma once
// Show: sets a scene reference's object active or inactive; a reference that is empty or whose
// object is gone is skipped.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

inline void Show(const platform::engine::Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace features::collection::Symbols
