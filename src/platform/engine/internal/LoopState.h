#pragma once
// The loop's inner state. Engine sources only; not part of the public surface.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {

class Component;
class Object;
class SceneManager;

namespace internal {

class LoopState {
public:
    explicit LoopState(Clock& clock);
    ~LoopState();
    // Destroys every scene, routine and timer while the loop is still current.
    void Shutdown();

    // --- Time
    Clock& clock;
    double startClock = 0;
    double lastClock = 0;
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0;
    std::int64_t fixedStepCount = 0;
    double timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    std::function<void(double)> idleWaiter;
    // Frame pacing while nothing happens (FramePacing).
    int idleFrameRate = 0;
    int quietFrames = 0;
    // What the current frame ran that may go on in the next: posted work, starts, destroys.
    // (Routines and timers schedule their own next frame.)
    std::size_t frameWork = 0;
    // Grows with anything a frame does, routines and timers too (FramePacing::ActivitySerial).
    std::uint64_t activitySerial = 0;
    FramePhase phase = FramePhase::Idle;
    bool inFixedStep = false;
    bool hasFocus = true;
    bool shuttingDown = false;

    bool ShuttingDown() const { return shuttingDown; }

    // --- Work queues
    Dispatcher dispatcher;
    std::unique_ptr<SceneManager> scenes;

    // --- Components that receive frame callbacks, in wake order
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void ForEachLive(const std::function<void(Component&)>& visit);
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    // --- Deferred destruction
    void QueueDestroy(Object& object);
    void QueueDestroy(Component& component);

    // --- Routines and timers
    void AddRoutine(std::shared_ptr<RoutineState> routine);
    void AddTimer(double seconds, bool unscaled, std::function<void()> action);

    // --- Hooks
    HookToken AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookToken token);
    void RunHooks(FramePhase phase);
    HookToken AddBusyCheck(std::function<bool()> busy);

    // --- Pacing
    // How long after the last frame the next one may wait at the idle rate; 0 when the target
    // rate applies.
    double IdleInterval();
    // Work that ends an idle wait: something posted, or a busy check answering true.
    bool WorkArrived();
    // Counts the frame towards the quiet frames, or starts them again if it did work.
    void EndFramePacing();

    // --- Frame steps
    void AdvanceTime();
    void RunFixedSteps();
    void RunRoutines(FramePhase when);
    void RunStarts();
    void RunUpdates(FramePhase phase);
    void RunEndOfFrame();

private:
    struct Hook {
        HookToken token;
        FramePhase phase;
        std::function<void()> run;
        bool live = true;
    };
    struct Timer {
        double due;
        std::int64_t frame;
        bool unscaled;
        std::function<void()> action;
    };

    struct BusyCheck {
        HookToken token;
        std::function<bool()> busy;
    };

    bool RoutineReady(const RoutineState& routine, FramePhase when) const;
    bool AnyBusy();
    // A routine waits for a number of frames, the end of the frame or a fixed step.
    bool WaitsForFrames() const;
    template <typename Visit>
    void ForEachStarted(Visit&& visit);
    void CompactRegistry();

    std::vector<Component*> _registry;
    std::size_t _registryHoles = 0;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Object>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<Timer> _timers;
    std::vector<std::shared_ptr<Hook>> _hooks;
    std::vector<BusyCheck> _busyChecks;
    HookToken _nextHook = 1;
};

// Runs one step of a routine: resumes it until it waits again, ends, or is stopped.
void StepRoutine(const std::shared_ptr<RoutineState>& routine);

// Calls a lifecycle method, logging an exception instead of letting it escape the loop.
void Guard(const char* what, Component& component, const std::function<void()>& call);

}  // namespace internal
}  // namespace platform::engine
