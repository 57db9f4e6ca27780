#pragma once
// Shows or hides a part of a view: an object, or the object of a component. A part that was
// never placed or is gone already is left alone, so builders and views need no checks of their
// own.

#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace ui {

inline void SetShown(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
requires(!std::is_base_of_v<platform::engine::Object, T>) void SetShown(T* component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

template <class T>
void SetShown(const platform::engine::Ref<T>& part, bool shown) {
    SetShown(part.Get(), shown);
}

}  // namespace ui
