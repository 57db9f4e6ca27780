#pragma once
// Shows or hides a part of the journey's views; a part that is gone already is left alone.

#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::leagues::RudevavJourney {

inline void Show(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void Show(const platform::engine::Ref<T>& ref, bool shown) {
    if (auto* part = ref.Get()) {
        if constexpr (std::is_same_v<T, platform::engine::Object>) {
            part->SetActive(shown);
        } else {
            part->GetObject().SetActive(shown);
        }
    }
}

}  // namespace features::leagues::RudevavJourney
