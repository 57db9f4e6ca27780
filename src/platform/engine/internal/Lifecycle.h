#pragma once
// Activation, waking and destruction walks over the object tree. Engine sources only.

#include <cstddef>
#include <memory>

namespace platform::engine {
class Component;
class Object;
class Scene;
}  // namespace platform::engine

namespace platform::engine::internal {

class Lifecycle {
public:
    // After `root` became live (active in a loaded scene): wakes and enables what is live below.
    static void Activate(Object& root);
    // After `root` stopped being live: disables what was enabled below and stops routines.
    static void Deactivate(Object& root);
    // A component that was just attached to a live object.
    static void ActivateComponent(Component& component);
    static void DestroyComponent(Component& component);
    static void DestroyObject(Object& object);
    // Moves an object under a new parent or, with a null parent, to the roots of `scene`.
    static void Relocate(Object& object, Scene& scene, Object* parent, std::size_t index,
                         bool worldPositionStays);

private:
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void MarkDestroying(Object& object);
    static void RunOnDestroy(Object& object);
};

}  // namespace platform::engine::internal
