#pragma once
// SetActive: sets a scene reference's object active or inactive; a reference that is empty or
// whose object is gone is skipped.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::leagues::ChipOlymp::Scenes {

inline void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace features::leagues::ChipOlymp::Scenes
