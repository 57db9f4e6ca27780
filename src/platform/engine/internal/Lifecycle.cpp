/*
 * Walks the object tree to wake, enable, disable, destroy and move things, calling component
 * callbacks through Guard. A callback may change the tree or free what is being walked, so the
 * walks run over snapshots of Refs and check them again before each use. Flags on the component
 * record which callbacks have run and are set before the call, so that a nested walk does not
 * repeat it.
 */
#include "platform/engine/internal/Lifecycle.h"

#include <algorithm>

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine::internal {
namespace {

LoopState* CurrentState() {
    Loop* loop = Loop::Current();
    return loop ? &loop->State() : nullptr;
}

// A snapshot, because callbacks may add to or erase from the list while it is walked. Entries
// freed meanwhile read null; entries added meanwhile are not visited by this walk.
std::vector<Ref<Component>> ComponentRefs(const std::vector<std::unique_ptr<Component>>& list) {
    std::vector<Ref<Component>> refs;
    refs.reserve(list.size());
    for (auto& c : list) {
        refs.emplace_back(c.get());
    }
    return refs;
}

std::vector<Ref<Object>> ChildRefs(const std::vector<std::unique_ptr<Object>>& list) {
    std::vector<Ref<Object>> refs;
    refs.reserve(list.size());
    for (auto& o : list) {
        refs.emplace_back(o.get());
    }
    return refs;
}

}  // namespace

void Lifecycle::Enable(Component& component) {
    component._onEnableCalled = true;
    if (!component._started) {
        // Start is only queued here; LoopState::RunStarts calls it later if the component is still
        // enabled. Without a loop nothing is queued.
        if (auto* state = CurrentState()) {
            state->QueueStart(component);
        }
    }
    Guard("OnEnable", component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    component._onEnableCalled = false;
    Guard("OnDisable", component, [&] { component.OnDisable(); });
}

void Lifecycle::ActivateComponent(Component& component) {
    Ref<Component> ref(component);
    if (!component._awoken) {
        // Set before Awake so that a nested activation cannot wake the component twice.
        // Registering first puts it ahead of components that its Awake wakes.
        component._awoken = true;
        if (auto* state = CurrentState()) {
            state->Register(component);
        }
        Guard("Awake", component, [&] { component.Awake(); });
    }
    // Awake may have destroyed, disabled or already enabled the component, so the Ref is tested
    // before any member is read.
    if (ref && component._enabled && !component._onEnableCalled && !component._destroying &&
        component.GetObject().IsLive()) {
        Enable(component);
    }
}

void Lifecycle::Activate(Object& root) {
    if (!root.IsLive()) {
        return;
    }
    Ref<Object> self(root);
    for (auto& c : ComponentRefs(root._components)) {
        // An earlier sibling's callback may have freed the root or ended its being live; self is
        // tested before root is touched.
        if (c && !c->_destroying && self && root.IsLive()) {
            ActivateComponent(*c);
        }
    }
    if (!self) {
        return;
    }
    for (auto& child : ChildRefs(root._children)) {
        if (child) {
            Activate(*child);
        }
    }
}

void Lifecycle::Deactivate(Object& root) {
    for (auto& c : ComponentRefs(root._components)) {
        if (!c) {
            continue;
        }
        // Routines stop even on components that were not enabled.
        c->StopAllRoutines();
        if (c->_onEnableCalled) {
            Disable(*c);
        }
    }
    for (auto& child : ChildRefs(root._children)) {
        if (child) {
            Deactivate(*child);
        }
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component._destroying) {
        return;
    }
    // Makes a second destroy request from OnDisable or OnDestroy return at once.
    component._destroying = true;
    component.StopAllRoutines();
    if (component._onEnableCalled) {
        Disable(component);
    }
    // A component that never woke gets no OnDestroy.
    if (component._awoken) {
        Guard("OnDestroy", component, [&] { component.OnDestroy(); });
    }
    Object& owner = component.GetObject();
    auto& list = owner._components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list first, so the destructor runs when the list no longer holds the
        // entry.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void Lifecycle::MarkDestroying(Object& object) {
    object._destroying = true;
    for (auto& child : object._children) {
        MarkDestroying(*child);
    }
}

void Lifecycle::RunOnDestroy(Object& object) {
    for (auto& c : ComponentRefs(object._components)) {
        if (!c) {
            continue;
        }
        c->_destroying = true;
        c->StopAllRoutines();
        if (c->_awoken) {
            Guard("OnDestroy", *c, [&] { c->OnDestroy(); });
        }
    }
    for (auto& child : ChildRefs(object._children)) {
        if (child) {
            RunOnDestroy(*child);
        }
    }
}

void Lifecycle::DestroyObject(Object& object) {
    if (object._destroying) {
        return;
    }
    Ref<Object> self(object);
    const bool wasLive = object.IsLive();
    // Marks the whole subtree before any callback runs, so a nested DestroyObject on a descendant
    // returns early and leaves the freeing to this call.
    MarkDestroying(object);
    if (wasLive) {
        Deactivate(object);
    }
    if (!self) {
        return;
    }
    RunOnDestroy(object);
    if (!self) {
        return;
    }
    // Ownership ends here, after OnDisable and OnDestroy have run over the subtree.
    std::unique_ptr<Object> doomed = object.Detach();
}

void Lifecycle::Relocate(Object& object, Scene& scene, Object* parent, std::size_t index,
                         bool worldPositionStays) {
    // Liveness and the old parent must be read before Detach. The callbacks come last, once the
    // placement is final, and run only if liveness changed: a move between two live parents
    // neither disables nor enables.
    const bool wasLive = object.IsLive();
    Transform* oldParent = object._parent ? &object._parent->GetTransform() : nullptr;
    std::unique_ptr<Object> owned = object.Detach();
    if (parent) {
        parent->Adopt(std::move(owned), index);
    } else {
        scene.AdoptRoot(std::move(owned), index);
    }
    object.GetTransform().OnParentChanged(oldParent, worldPositionStays);
    const bool nowLive = object.IsLive();
    if (!wasLive && nowLive) {
        Activate(object);
    } else if (wasLive && !nowLive) {
        Deactivate(object);
    }
}

}  // namespace platform::engine::internal
