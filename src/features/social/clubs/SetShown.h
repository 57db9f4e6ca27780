#pragma once
// Shows or hides a part of the clubs' views; a missing part is left alone.

#include "platform/engine/Object.h"

namespace features::social::Clubs {

inline void SetShown(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace features::social::Clubs
