#pragma once
// Shows or hides a part of the inventory's views; a missing part is left alone.

#include "platform/engine/Object.h"

namespace features::progression::BoosterInventoryV2 {

inline void SetShown(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace features::progression::BoosterInventoryV2
