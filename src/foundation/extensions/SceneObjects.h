#pragma once
// Scene-object helpers (namespace foundation::ExtensionMethods): activation, paths for logs,
// forcing layouts, finding objects and components by name, tag and distance, and copying a
// component onto another object.
//
//   ExtensionMethods::GetScenePath(button.GetObject());     // "/Canvas/Panel/Button"
//   Transform* badge = ExtensionMethods::FindDeep(root.GetTransform(), "Badge");
//   auto* anchor = ExtensionMethods::GetComponentInChildrenWithTag<RectTransformAnchor>(
//       *this, "FlyTarget", true);
//   auto* spot = ExtensionMethods::FindNearestComponent<DropSpot>(chip.GetTransform());
//
// Search orders are the hierarchy order of Object::GetComponentsInChildren: the object
// itself first, then its children depth first. Searches that leave out inactive objects
// skip whole inactive subtrees.
//
// Copying components. There is no reflection to copy "every public field" with, so a
// component type takes part by offering the copy itself:
//
//   class Glow : public Component {
//   public:
//       void CopyFrom(const Glow& other) { color = other.color; radius = other.radius; }
//       Color color; double radius = 4;
//   };
//   Glow& copy = ExtensionMethods::CopyComponent(glow, otherObject);
//
// CopyFrom copies the component's settings (what a scene would set), never its identity or
// runtime state. As when a scene adds a component, the new one may already have woken (Awake,
// OnEnable) on an active object before the values are copied in.
//
// Rules: main thread only; stateless.

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace platform::ui {
class Canvas;
}

namespace foundation::ExtensionMethods {

// A component type that CopyComponent can copy (see the header notes).
template <class T>
concept CopyableComponent = std::derived_from<T, platform::engine::Component> &&
    std::default_initializable<T> && requires(T& copy, const T& original) {
    copy.CopyFrom(original);
};

// --- Objects
// Deactivates an active object, activates an inactive one.
void ToggleActive(platform::engine::Object& object);
// "/" + the names from the root down to the object, joined by "/".
std::string GetScenePath(const platform::engine::Object& object);
std::string GetScenePath(const platform::engine::Transform& transform);
// For every layout group on the object and its parents, nearest first: rebuilds the layout
// of its rectangle at once, then applies its horizontal and vertical layout again.
void FixParentLayouts(platform::engine::Object& object);
// The first transform named exactly `name` among the transform and all its descendants,
// inactive ones included, depth first; nullptr when there is none.
platform::engine::Transform* FindDeep(platform::engine::Transform& transform,
                                      std::string_view name);
// Every canvas in the scene, inactive ones included, in hierarchy order.
std::vector<platform::ui::Canvas*> GetSceneCanvasList(const platform::engine::Scene& scene);

// --- Components
// Every component of type T on the object or its descendants whose object carries the tag.
template <class T>
std::vector<T*> GetComponentsInChildrenWithTag(const platform::engine::Object& object,
                                               std::string_view tag, bool includeInactive = false) {
    std::vector<T*> found;
    for (T* candidate : object.GetComponentsInChildren<T>(includeInactive)) {
        if (candidate->GetObject().CompareTag(tag)) {
            found.push_back(candidate);
        }
    }
    return found;
}
template <class T>
std::vector<T*> GetComponentsInChildrenWithTag(const platform::engine::Component& component,
                                               std::string_view tag, bool includeInactive = false) {
    return GetComponentsInChildrenWithTag<T>(component.GetObject(), tag, includeInactive);
}
// The first of them, or nullptr.
template <class T>
T* GetComponentInChildrenWithTag(const platform::engine::Object& object, std::string_view tag,
                                 bool includeInactive = false) {
    for (T* candidate : object.GetComponentsInChildren<T>(includeInactive)) {
        if (candidate->GetObject().CompareTag(tag)) {
            return candidate;
        }
    }
    return nullptr;
}
template <class T>
T* GetComponentInChildrenWithTag(const platform::engine::Component& component, std::string_view tag,
                                 bool includeInactive = false) {
    return GetComponentInChildrenWithTag<T>(component.GetObject(), tag, includeInactive);
}

// The component of type T nearest (straight-line distance between world positions) to the
// transform; the first found wins a tie. The candidates: with includeInactive every T in
// the active scene, inactive objects included; otherwise every T on an object active in
// the hierarchy of any loaded scene. nullptr without candidates or without a running loop.
template <class T>
T* FindNearestComponent(const platform::engine::Transform& transform,
                        bool includeInactive = false) {
    platform::engine::Loop* loop = platform::engine::Loop::Current();
    if (!loop) {
        return nullptr;
    }
    std::vector<T*> candidates;
    if (includeInactive) {
        candidates = loop->Scenes().ActiveScene().FindComponents<T>(true);
    } else {
        for (platform::engine::Scene* scene : loop->Scenes().LoadedScenes()) {
            auto part = scene->FindComponents<T>(false);
            candidates.insert(candidates.end(), part.begin(), part.end());
        }
    }
    const platform::engine::Vector3 from = transform.Position();
    T* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (T* candidate : candidates) {
        const double distance = (candidate->GetTransform().Position() - from).Length();
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// Adds a T to destination and copies the component's settings into it (see the header
// notes).
template <CopyableComponent T>
T& CopyComponent(const T& component, platform::engine::Object& destination) {
    T& copy = destination.AddComponent<T>();
    copy.CopyFrom(component);
    return copy;
}

}  // namespace foundation::ExtensionMethods
