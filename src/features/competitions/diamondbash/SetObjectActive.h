#pragma once
// SetActive: sets a scene reference's object active or inactive; a reference that is empty or
// whose object is gone is skipped.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::competitions::DiamondBash {

inline void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace features::competitions::DiamondBash
