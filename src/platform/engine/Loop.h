#pragma once
// Loop: the frame loop. One loop runs the whole program on the main thread.
//
// Each frame, in order:
//   1. polls I/O (every registered poller: curl multi, the asio io_context ...),
//   2. drains the main-thread Dispatcher,
//   3. advances Time from the clock,
//   4. completes pending scene loads and unloads,
//   5. runs the fixed steps that fell due (FixedUpdate, then fixed-step waits),
//   6. runs timers and routines whose waits are over,
//   7. starts new components, then Update of every active component,
//   8. the after-update hooks (tweens),
//   9. LateUpdate,
//  10. end of frame: end-of-frame waits and hooks, then deferred destroys.
//
// The client runs the loop on a SteadyClock, paced to the target frame rate. Tests build a
// loop on a ManualClock and step it; nothing sleeps:
//
//   ManualClock clock;
//   Loop loop(clock);
//   loop.RunFrames(3);                         // three frames of 1/60 s each
//   loop.RunFor(2.5);                          // frames until 2.5 s of clock have passed
//   bool ok = loop.RunUntil([&] { return done; }, 5.0);   // false on time-out
//
// On a SteadyClock, RunFor and RunUntil count real seconds, so integration tests against
// real sockets wait on a condition with a deadline.
//
// Rules: main thread only (except Dispatcher::Post). Constructing a loop makes it current;
// there is at most one current loop. Destroying the loop destroys every scene and object.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/Dispatcher.h"

namespace platform::engine {

class Component;
class Object;
class SceneManager;

namespace internal {
class LoopState;
}

enum class FramePhase {
    Idle,
    Poll,
    Dispatch,
    SceneLoading,
    FixedStep,
    Routines,
    Update,
    AfterUpdate,
    LateUpdate,
    EndOfFrame,
};

using HookToken = std::uint64_t;

class Loop {
public:
    explicit Loop(Clock& clock);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    // The running loop, or nullptr.
    static Loop* Current();

    // --- Stepping
    void RunFrame();
    void RunFrames(int count);
    void RunFor(double seconds);
    bool RunUntil(const std::function<bool()>& predicate, double timeoutSeconds);

    // --- Frame rate and pacing
    // Frames per second; -1 means as fast as possible. Default 60. With a manual clock each
    // frame advances the clock by 1/rate (1/60 when unlimited).
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const;
    // How a real-clock loop spends the time until its next frame. The waiter may run I/O
    // (as the next frame's pollers would) but returns by the deadline; without one, it sleeps.
    void SetIdleWaiter(std::function<void(double seconds)> waiter);

    // --- Hooks
    // Pollers run first in every frame (I/O). After-update hooks run after Update (tweens);
    // end-of-frame hooks after the end-of-frame waits.
    HookToken AddPoller(std::function<void()> poller);
    HookToken AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookToken token);

    // --- Application focus and pause, as the device reports them
    void SetApplicationFocus(bool hasFocus);
    bool HasFocus() const;
    void SetApplicationPause(bool paused);

    // --- Parts of the loop
    Dispatcher& GetDispatcher();
    SceneManager& Scenes();
    Clock& GetClock();
    FramePhase Phase() const;

    internal::LoopState& State();

private:
    std::unique_ptr<internal::LoopState> _state;
};

}  // namespace platform::engine
