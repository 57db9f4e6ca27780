#pragma once
// SetActive: sets a scene reference's object active or inactive; a reference the scene left
// empty is skipped.

#include "platform/engine/Object.h"

namespace features::competitions::Derby {

inline void SetActive(platform::engine::Object* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace features::competitions::Derby
