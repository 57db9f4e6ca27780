#include "platform/engine/Component.h"

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/internal/Lifecycle.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {

Component::~Component() {
    StopAllRoutines();
    if (_registered) {
        if (Loop* loop = Loop::Current()) {
            loop->State().Unregister(*this);
        }
    }
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (enabled && _object->IsLive() && !_destroying) {
        internal::Lifecycle::ActivateComponent(*this);
    } else if (!enabled && _onEnableCalled) {
        _onEnableCalled = false;
        internal::Guard("OnDisable", *this, [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Loop* loop = Loop::Current();
    if (!loop || _destroying || !_object->IsLive()) {
        PlatformLog::Write(LogLevel::Warning, "Routine could not be started because the object '" +
                                                  _object->Name() + "' is inactive");
        return {};
    }
    std::erase_if(_routines, [](const auto& weak) { return weak.expired(); });
    auto state = std::make_shared<internal::RoutineState>();
    state->host = this;
    state->hostName = _object->Name();
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->stack.push_back(handle);
    _routines.push_back(state);
    loop->State().AddRoutine(state);
    internal::StepRoutine(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.State().lock();
    if (!state || state->host != this) {
        return;
    }
    state->stopped = true;
    if (!state->running) {
        state->DestroyFrames();
    }
}

void Component::StopAllRoutines() {
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines) {
        if (auto state = weak.lock()) {
            state->stopped = true;
            if (!state->running) {
                state->DestroyFrames();
            }
        }
    }
}

void Component::Destroy(Component& component) {
    if (component._destroying) {
        return;
    }
    if (Loop* loop = Loop::Current()) {
        loop->State().QueueDestroy(component);
    }
}

}  // namespace platform::engine
