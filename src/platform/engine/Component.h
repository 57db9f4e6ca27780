#pragma once
// Component: behaviour attached to an Object, with the engine's lifecycle.
//
//   class Spinner : public Component {
//   protected:
//       void Update() override { GetTransform().SetLocalEulerAngles({0, 0, angle += 90 *
//       Time::DeltaTime()}); }
//   };
//   auto& spinner = object.AddComponent<Spinner>();
//
// Lifecycle (all optional overrides):
// - Awake: once, when the object is first active in a loaded scene (an inactive object does
//   not wake until it is activated). Objects wake in hierarchy order, components in the
//   order they were added.
// - OnEnable: every time the component becomes enabled and its object active in the
//   hierarchy; on the first time right after Awake.
// - Start: once, before the component's first Update, after OnEnable.
// - Update, LateUpdate: every frame while enabled and active; FixedUpdate: every fixed step.
// - OnDisable: when it stops being enabled-and-active (also before OnDestroy).
// - OnDestroy: once, when destroyed, if it had woken.
// - OnApplicationFocus / OnApplicationPause: focus and pause changes of the app.
// - OnRectTransformDimensionsChange: the UI layer reports a changed rect.
// An exception thrown by any of these is logged and the loop goes on.
//
// Rules: main thread only. Components are owned by their object; hold them elsewhere through
// Ref<T>. Destroy(component) takes effect at the end of the frame.

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {

class Object;
class Transform;

namespace internal {
class LoopState;
class Lifecycle;
}  // namespace internal

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and the object active in the hierarchy of a loaded scene.
    bool IsActiveAndEnabled() const { return _onEnableCalled; }

    // --- Routines hosted by this component
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Destroys at the end of the frame.
    static void Destroy(Component& component);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class Object;
    friend class internal::LoopState;
    friend class internal::Lifecycle;

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _registered = false;
    bool _destroying = false;
    std::size_t _registryIndex = 0;
    std::vector<std::weak_ptr<internal::RoutineState>> _routines;
};

}  // namespace platform::engine
