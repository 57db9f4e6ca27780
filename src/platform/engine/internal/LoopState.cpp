/*
 * Carries out the steps of a frame: time, fixed steps, routines and timers, starts, updates and
 * deferred destruction. Callbacks may add work to the list being run, so the steps use a snapshot,
 * a moved-out batch or a count taken at the start, and later additions wait for a later pass.
 * Waits are judged against frameCount, fixedStepCount and the two time values. The work counted in
 * frameWork decides in EndFramePacing whether the loop may slow down through IdleInterval.
 */
#include "platform/engine/internal/LoopState.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/Lifecycle.h"

namespace platform::engine::internal {
namespace {

// Guards against float error when adding frame intervals up to a wait's length.
constexpr double kTimeEpsilon = 1e-9;
constexpr int kMaxFixedStepsPerFrame = 8;
// Quiet frames (half a second at 60 per second) before the loop slows to its idle rate.
constexpr int kQuietFramesBeforeIdle = 30;

void LogException(const char* what, Component& component, const char* message) {
    std::string line =
        std::string("Exception in ") + what + " of '" + component.GetObject().Name() + "'";
    if (message) {
        line += std::string(": ") + message;
    }
    PlatformLog::Write(LogLevel::Exception, line);
}

// Guard without a std::function per call: the frame steps run it for every component.
template <typename Call>
void GuardCall(const char* what, Component& component, Call&& call) {
    // A throwing component is logged and the walk goes on to the next one.
    try {
        call();
    } catch (const std::exception& e) {
        LogException(what, component, e.what());
    } catch (...) {
        LogException(what, component, nullptr);
    }
}

}  // namespace

void Guard(const char* what, Component& component, const std::function<void()>& call) {
    GuardCall(what, component, call);
}

// lastClock copies startClock, which relies on startClock being declared first. The first delta
// therefore counts from construction.
LoopState::LoopState(Clock& c) : clock(c), startClock(c.Now()), lastClock(startClock) {}

LoopState::~LoopState() {
    Shutdown();
}

// Scenes are destroyed first, while routines, timers and hooks still exist for the teardown
// callbacks to use. The destructor calls this again; after an explicit Shutdown, scenes is null
// and the scene walk is skipped.
void LoopState::Shutdown() {
    shuttingDown = true;
    if (scenes) {
        scenes->DestroyAll();
    }
    _routines.clear();
    _timers.clear();
    _hooks.clear();
    _busyChecks.clear();
    dispatcher.DestroyPending();
    scenes.reset();
}

void LoopState::Register(Component& component) {
    if (component._registered) {
        return;
    }
    component._registered = true;
    // The stored index lets Unregister find the slot without a search.
    component._registryIndex = _registry.size();
    _registry.push_back(&component);
}

void LoopState::Unregister(Component& component) {
    if (!component._registered) {
        return;
    }
    component._registered = false;
    if (component._registryIndex < _registry.size() &&
        _registry[component._registryIndex] == &component) {
        // The slot is emptied, not erased, because a walk may be in progress and shifting the
        // entries would make it skip a component.
        _registry[component._registryIndex] = nullptr;
        ++_registryHoles;
    }
}

void LoopState::CompactRegistry() {
    // Compacts only with at least 64 holes that make up half the registry: 64 holes in 100 slots
    // qualify, 64 in 200 do not. The erase keeps wake order, and the stored indices must then be
    // renumbered.
    if (_registryHoles < 64 || _registryHoles * 2 < _registry.size()) {
        return;
    }
    std::erase(_registry, nullptr);
    for (std::size_t i = 0; i < _registry.size(); ++i) {
        _registry[i]->_registryIndex = i;
    }
    _registryHoles = 0;
}

void LoopState::QueueStart(Component& component) {
    _pendingStarts.emplace_back(component);
}

template <typename Visit>
void LoopState::ForEachStarted(Visit&& visit) {
    // The count is fixed up front, so components registered during the walk wait for the next one.
    // Indexing instead of iterators survives a reallocation of the registry.
    const std::size_t count = _registry.size();
    for (std::size_t i = 0; i < count && i < _registry.size(); ++i) {
        Component* c = _registry[i];
        if (c && c->_onEnableCalled && !c->_destroying && c->_started) {
            visit(*c);
        }
    }
}

// Unlike ForEachStarted, this also reaches enabled components whose Start has not run yet.
void LoopState::ForEachLive(const std::function<void(Component&)>& visit) {
    const std::size_t count = _registry.size();
    for (std::size_t i = 0; i < count && i < _registry.size(); ++i) {
        Component* c = _registry[i];
        if (c && c->_onEnableCalled && !c->_destroying) {
            visit(*c);
        }
    }
}

void LoopState::BroadcastFocus(bool focus) {
    ForEachLive([&](Component& c) {
        Guard("OnApplicationFocus", c, [&] { c.OnApplicationFocus(focus); });
    });
}

void LoopState::BroadcastPause(bool paused) {
    ForEachLive([&](Component& c) {
        Guard("OnApplicationPause", c, [&] { c.OnApplicationPause(paused); });
    });
}

// Queued as a Ref, so an object queued twice or freed earlier reads null when RunEndOfFrame
// reaches it.
void LoopState::QueueDestroy(Object& object) {
    _destroyObjects.emplace_back(object);
}

void LoopState::QueueDestroy(Component& component) {
    _destroyComponents.emplace_back(component);
}

void LoopState::AddRoutine(std::shared_ptr<RoutineState> routine) {
    _routines.push_back(std::move(routine));
}

void LoopState::AddTimer(double seconds, bool unscaled, std::function<void()> action) {
    const double now = unscaled ? unscaledTime : time;
    // The current frame is stored so that even a timer of 0 seconds waits for a later frame.
    _timers.push_back(Timer{now + seconds, frameCount, unscaled, std::move(action)});
}

HookToken LoopState::AddHook(FramePhase hookPhase, std::function<void()> hook) {
    auto entry = std::make_shared<Hook>(Hook{_nextHook++, hookPhase, std::move(hook)});
    _hooks.push_back(entry);
    return entry->token;
}

HookToken LoopState::AddBusyCheck(std::function<bool()> busy) {
    // Shares its counter with the hooks, so a token is unique across both lists and RemoveHook can
    // take either kind.
    const HookToken token = _nextHook++;
    _busyChecks.push_back(BusyCheck{token, std::move(busy)});
    return token;
}

void LoopState::RemoveHook(HookToken token) {
    std::erase_if(_busyChecks, [token](const BusyCheck& check) { return check.token == token; });
    // A running RunHooks may still hold this hook in its snapshot; clearing live keeps it from
    // being called there.
    for (auto it = _hooks.begin(); it != _hooks.end(); ++it) {
        if ((*it)->token == token) {
            (*it)->live = false;
            _hooks.erase(it);
            return;
        }
    }
}

void LoopState::RunHooks(FramePhase hookPhase) {
    // Copies shared pointers, so a hook that removes itself stays alive until its call returns.
    auto snapshot = _hooks;
    for (auto& hook : snapshot) {
        if (hook->live && hook->phase == hookPhase) {
            try {
                hook->run();
            } catch (const std::exception& e) {
                PlatformLog::Write(LogLevel::Exception,
                                   std::string("Exception in frame hook: ") + e.what());
            }
        }
    }
}

void LoopState::AdvanceTime() {
    const double now = clock.Now();
    // A clock that steps back gives a delta of 0, never a negative one.
    unscaledDeltaTime = std::max(0.0, now - lastClock);
    lastClock = now;
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime = now - startClock;
    // Summed from deltas, so a new time scale affects only the frames after it and does not
    // rescale time already passed.
    time += deltaTime;
}

void LoopState::RunFixedSteps() {
    // The remainder carries over: a delta of 0.05 with steps of 0.02 runs two steps and leaves
    // 0.01 for the next frame.
    fixedAccumulator += deltaTime;
    int steps = 0;
    while (fixedAccumulator + kTimeEpsilon >= fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
        inFixedStep = true;
        ForEachStarted([](Component& c) { GuardCall("FixedUpdate", c, [&] { c.FixedUpdate(); }); });
        // Raised before the routines run, because a FixedStep wait is ready only once the count
        // has passed its waitFrame.
        ++fixedStepCount;
        RunRoutines(FramePhase::FixedStep);
        inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        // Drops the backlog beyond one step. After a 1 second frame, eight steps of 0.02 leave
        // 0.84, which is cut to 0.02, so the following frames are not spent catching up.
        fixedAccumulator = std::min(fixedAccumulator, fixedDeltaTime);
    }
}

// waitFrame is read differently by kind: timed and predicate waits need a later frame, Frames and
// EndOfFrame waits are ready on that frame itself, and FixedStep compares it with the fixed step
// count.
bool LoopState::RoutineReady(const RoutineState& routine, FramePhase when) const {
    switch (routine.wait) {
        case WaitKind::Seconds:
            return when == FramePhase::Routines && frameCount > routine.waitFrame &&
                   time - routine.waitStart + kTimeEpsilon >= routine.waitSeconds;
        case WaitKind::RealSeconds:
            return when == FramePhase::Routines && frameCount > routine.waitFrame &&
                   unscaledTime - routine.waitStart + kTimeEpsilon >= routine.waitSeconds;
        case WaitKind::Frames:
            return when == FramePhase::Routines && frameCount >= routine.waitFrame;
        case WaitKind::EndOfFrame:
            return when == FramePhase::EndOfFrame && frameCount >= routine.waitFrame;
        case WaitKind::FixedStep:
            return when == FramePhase::FixedStep && fixedStepCount > routine.waitFrame;
        case WaitKind::Until:
        case WaitKind::While: {
            if (when != FramePhase::Routines || frameCount <= routine.waitFrame) {
                return false;
            }
            // Outside code that may throw; RunRoutines catches it. It is asked only after the
            // cheaper checks pass.
            const bool value = routine.predicate();
            return routine.wait == WaitKind::Until ? value : !value;
        }
        // Polling never makes these two kinds ready.
        case WaitKind::None:
        case WaitKind::Child:
            return false;
    }
    return false;
}

void LoopState::RunRoutines(FramePhase when) {
    if (when == FramePhase::Routines && !_timers.empty()) {
        // Moves the due timers to the back. partition does not keep order, so timers due in the
        // same frame fire in no promised sequence.
        auto due = std::partition(_timers.begin(), _timers.end(), [&](const Timer& t) {
            const double now = t.unscaled ? unscaledTime : time;
            return !(frameCount > t.frame && now + kTimeEpsilon >= t.due);
        });
        // Due timers leave the list before they run, since an action may call AddTimer and
        // reallocate it.
        std::vector<Timer> fire(std::make_move_iterator(due),
                                std::make_move_iterator(_timers.end()));
        _timers.erase(due, _timers.end());
        activitySerial += fire.size();
        for (auto& timer : fire) {
            timer.action();
        }
    }
    auto snapshot = _routines;
    for (auto& routine : snapshot) {
        // The snapshot may hold routines that an earlier one stopped or finished during this pass,
        // and one that is already running must not be resumed from within itself.
        if (routine->finished || routine->running || routine->stopped) {
            continue;
        }
        bool ready = false;
        try {
            ready = RoutineReady(*routine, when);
        } catch (const std::exception& e) {
            PlatformLog::Write(LogLevel::Exception,
                               "Exception in the wait condition of a routine on '" +
                                   routine->hostName + "': " + e.what());
            // A throwing wait condition ends the routine; ready stays false, so it is not stepped.
            routine->DestroyFrames();
        }
        if (ready) {
            ++activitySerial;
            StepRoutine(routine);
        }
    }
    std::erase_if(_routines, [](const auto& r) { return r->finished; });
}

void LoopState::RunStarts() {
    auto batch = std::move(_pendingStarts);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. Starts queued
    // from within Start land here for the next call.
    _pendingStarts.clear();
    frameWork += batch.size();
    activitySerial += batch.size();
    for (auto& ref : batch) {
        Component* c = ref.Get();
        // Skips duplicates, which arise when a component is disabled and enabled again before its
        // start. One that is disabled now is dropped; Lifecycle::Enable queues it again.
        if (c && !c->_started && c->_onEnableCalled && !c->_destroying) {
            // Set before the call, so a Start that disables and re-enables its component does not
            // queue a second one. A Start that throws still counts as started.
            c->_started = true;
            Guard("Start", *c, [&] { c->Start(); });
        }
    }
}

void LoopState::RunUpdates(FramePhase updatePhase) {
    if (updatePhase == FramePhase::Update) {
        ForEachStarted([](Component& c) { GuardCall("Update", c, [&] { c.Update(); }); });
    } else {
        ForEachStarted([](Component& c) { GuardCall("LateUpdate", c, [&] { c.LateUpdate(); }); });
    }
}

void LoopState::RunEndOfFrame() {
    // Routines and hooks go first, so that what they queue for destruction still goes in this
    // frame.
    RunRoutines(FramePhase::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);
    auto components = std::move(_destroyComponents);
    _destroyComponents.clear();
    frameWork += components.size() + _destroyObjects.size();
    activitySerial += components.size() + _destroyObjects.size();
    for (auto& ref : components) {
        if (Component* c = ref.Get()) {
            Lifecycle::DestroyComponent(*c);
        }
    }
    // Taken only after the components are gone, so objects queued by their OnDestroy are included.
    // Objects queued by the walk below wait for the next frame.
    auto objects = std::move(_destroyObjects);
    _destroyObjects.clear();
    for (auto& ref : objects) {
        if (Object* o = ref.Get()) {
            Lifecycle::DestroyObject(*o);
        }
    }
    CompactRegistry();
}

bool LoopState::AnyBusy() {
    for (std::size_t i = 0; i < _busyChecks.size(); ++i) {
        if (_busyChecks[i].busy()) {
            return true;
        }
    }
    return false;
}

bool LoopState::WaitsForFrames() const {
    return std::any_of(_routines.begin(), _routines.end(), [](const auto& routine) {
        return !routine->finished && !routine->stopped &&
               (routine->wait == WaitKind::Frames || routine->wait == WaitKind::EndOfFrame ||
                routine->wait == WaitKind::FixedStep);
    });
}

double LoopState::IdleInterval() {
    // Idling needs both rates positive, the idle one lower, a clock that is not manual, and 30
    // quiet frames. An idle rate of 10 then gives 0.1 seconds.
    if (idleFrameRate <= 0 || targetFrameRate <= 0 || idleFrameRate >= targetFrameRate ||
        clock.IsManual() || quietFrames < kQuietFramesBeforeIdle) {
        return 0;
    }
    // The busy checks come last because they call outside code.
    if (dispatcher.Pending() > 0 || !_pendingStarts.empty() || AnyBusy()) {
        return 0;
    }
    // Timed waits and timers fall due at the first idle frame after their time, as they would
    // at a frame rate this low; waits for the next frame keep the target rate.
    return WaitsForFrames() ? 0 : 1.0 / idleFrameRate;
}

bool LoopState::WorkArrived() {
    return dispatcher.Pending() > 0 || AnyBusy();
}

void LoopState::EndFramePacing() {
    // A single frame with work resets the count, so idling needs a fresh run of quiet frames.
    quietFrames = frameWork == 0 ? quietFrames + 1 : 0;
    frameWork = 0;
}

}  // namespace platform::engine::internal
