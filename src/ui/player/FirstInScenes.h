#pragma once
// FirstInScenes: the first component of a type that a search of the loaded scenes finds and a
// test accepts, answered from a list of the type's live components so that a player line does
// not search every scene each frame. Only when two or more live ones pass does a search decide,
// as scene order then matters.
//
//   const auto* teaser = FirstInScenes(FeatureTeaser::Live(), [](const FeatureTeaser& t) {
//       return ShowsProgress(t);
//   });
//
// The type keeps its list itself (each one in it from its constructor to its destructor).
//
// Rules: main thread only.

#include <cstddef>
#include <vector>

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace ui::player {

template <class T, class Accept>
T* FirstInScenes(const std::vector<T*>& live, Accept accept) {
    auto* loop = platform::engine::Loop::Current();
    if (!loop) {
        return nullptr;
    }
    T* found = nullptr;
    std::size_t passed = 0;
    for (T* component : live) {
        const auto& object = component->GetObject();
        const auto* scene = object.GetScene();
        if (scene && scene->IsLoaded() && object.ActiveInHierarchy() && accept(*component)) {
            found = component;
            ++passed;
        }
    }
    if (passed < 2) {
        return found;
    }
    for (auto* scene : loop->Scenes().LoadedScenes()) {
        for (T* component : scene->template FindComponents<T>()) {
            if (accept(*component)) {
                return component;
            }
        }
    }
    return nullptr;
}

}  // namespace ui::player
