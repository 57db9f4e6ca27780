/*
 * Drives the program one frame at a time: RunFrame first moves a manual clock or waits on a real
 * one, then steps LoopState through the phases in a fixed order, setting phase before each so that
 * the code it calls can tell where it is. RunFrames, RunFor and RunUntil repeat RunFrame. The
 * working state lives in LoopState, and a static pointer marks the current loop from construction
 * until its teardown ends.
 */
#include "platform/engine/Loop.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {
namespace {

Loop*& CurrentLoop() {
    static Loop* current = nullptr;
    return current;
}

constexpr double kUnlimitedManualStep = 1.0 / 60.0;
// How soon work posted during an idle wait is taken up.
constexpr double kIdleSlice = 0.05;

// Clock seconds become real seconds by dividing by the clock speed: 0.1 at speed 2 waits 0.05. At
// speed 0 or below the value is used as it is.
void WaitFor(internal::LoopState& s, double clockSeconds) {
    const double speed = s.clock.Speed();
    const double seconds = speed > 0 ? clockSeconds / speed : clockSeconds;
    if (s.idleWaiter) {
        s.phase = FramePhase::Poll;  // what runs now belongs to the next frame's poll
        s.idleWaiter(seconds);
        s.phase = FramePhase::Idle;
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

// Waits for the next frame of a real-clock loop. While idle the wait lasts up to the idle
// interval, in slices of kIdleSlice at most, and ends early once work arrives.
void WaitForNextFrame(internal::LoopState& s, double interval) {
    const double idle = s.IdleInterval();
    if (idle <= 0) {
        // Counting from lastClock deducts the time already spent: with an interval of 0.016 and
        // 0.010 gone, the wait is 0.006.
        const double wait = s.lastClock + interval - s.clock.Now();
        if (wait > 0) {
            WaitFor(s, wait);
        }
        return;
    }
    const double deadline = s.lastClock + idle;
    for (double now = s.clock.Now(); now < deadline; now = s.clock.Now()) {
        // A slice is the larger of interval and kIdleSlice, cut to the time left: at a target of
        // 60 frames per second it is 0.05, at 10 it is 0.1.
        WaitFor(s, std::min(std::max(interval, kIdleSlice), deadline - now));
        if (s.WorkArrived()) {
            return;
        }
    }
}

}  // namespace

Loop::Loop(Clock& clock) {
    // Throwing before the pointer is set leaves the existing loop current.
    if (CurrentLoop()) {
        throw std::logic_error("only one frame loop may run at a time");
    }
    CurrentLoop() = this;
    _state = std::make_unique<internal::LoopState>(clock);
    _state->scenes = std::make_unique<SceneManager>();
}

Loop::~Loop() {
    // The pointer is cleared last, so code run by Shutdown still finds the loop through Current.
    _state->Shutdown();
    _state.reset();
    CurrentLoop() = nullptr;
}

Loop* Loop::Current() {
    return CurrentLoop();
}

void Loop::RunFrame() {
    auto& s = *_state;
    const double interval = s.targetFrameRate > 0 ? 1.0 / s.targetFrameRate : 0.0;
    if (s.clock.IsManual()) {
        static_cast<ManualClock&>(s.clock).Advance(interval > 0 ? interval : kUnlimitedManualStep);
    } else if (interval > 0) {
        WaitForNextFrame(s, interval);
    }

    ++s.frameCount;
    s.phase = FramePhase::Poll;
    s.RunHooks(FramePhase::Poll);
    s.phase = FramePhase::Dispatch;
    const std::size_t posted = s.dispatcher.Drain();
    s.frameWork += posted;
    s.activitySerial += posted;
    s.AdvanceTime();
    s.phase = FramePhase::SceneLoading;
    s.scenes->ProcessPending();
    s.phase = FramePhase::FixedStep;
    s.RunFixedSteps();
    s.phase = FramePhase::Routines;
    s.RunRoutines(FramePhase::Routines);
    s.phase = FramePhase::Update;
    s.RunStarts();
    s.RunUpdates(FramePhase::Update);
    s.phase = FramePhase::AfterUpdate;
    s.RunHooks(FramePhase::AfterUpdate);
    s.phase = FramePhase::LateUpdate;
    s.RunUpdates(FramePhase::LateUpdate);
    s.phase = FramePhase::EndOfFrame;
    s.RunEndOfFrame();
    s.EndFramePacing();
    s.phase = FramePhase::Idle;
}

void Loop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void Loop::RunFor(double seconds) {
    // The small margin absorbs rounding: three steps of 1/60 may sum to just under 0.05, and a
    // fourth frame would run. At least one frame runs, even for 0 seconds.
    const double end = _state->clock.Now() + seconds - 1e-9;
    do {
        RunFrame();
    } while (_state->clock.Now() < end);
}

bool Loop::RunUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    const double deadline = _state->clock.Now() + timeoutSeconds;
    // The predicate is asked before the deadline is checked, so a condition met by the last frame
    // counts, and a timeout of 0 asks once without running a frame.
    while (!predicate()) {
        if (_state->clock.Now() >= deadline) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Loop::SetTargetFrameRate(int framesPerSecond) {
    _state->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Loop::SetIdleWaiter(std::function<void(double seconds)> waiter) {
    _state->idleWaiter = std::move(waiter);
}

int Loop::TargetFrameRate() const {
    return _state->targetFrameRate;
}

HookToken Loop::AddPoller(std::function<void()> poller) {
    return _state->AddHook(FramePhase::Poll, std::move(poller));
}

HookToken Loop::AddHook(FramePhase phase, std::function<void()> hook) {
    return _state->AddHook(phase, std::move(hook));
}

void Loop::RemoveHook(HookToken token) {
    _state->RemoveHook(token);
}

void Loop::SetApplicationFocus(bool hasFocus) {
    // Stored before the broadcast, so a handler that reads HasFocus sees the new value.
    _state->hasFocus = hasFocus;
    _state->BroadcastFocus(hasFocus);
}

bool Loop::HasFocus() const {
    return _state->hasFocus;
}

void Loop::SetApplicationPause(bool paused) {
    _state->BroadcastPause(paused);
}

Dispatcher& Loop::GetDispatcher() {
    return _state->dispatcher;
}
SceneManager& Loop::Scenes() {
    return *_state->scenes;
}
Clock& Loop::GetClock() {
    return _state->clock;
}
FramePhase Loop::Phase() const {
    return _state->phase;
}
internal::LoopState& Loop::State() {
    return *_state;
}

}  // namespace platform::engine
