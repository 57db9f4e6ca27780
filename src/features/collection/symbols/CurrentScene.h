#pragma once
// CurrentScene<Scene>(): the open scene of one type, behind that scene's static Current(). The
// scene sets it when it is initialised; it reads null once the scene is gone.

#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

template <class Scene>
platform::engine::Ref<Scene>& CurrentScene() {
    static platform::engine::Ref<Scene> current;
    return current;
}

}  // namespace features::collection::Symbols
