/*
 * Runs a routine as a stack of coroutine frames, with the innermost awaited child on top.
 * StepRoutine resumes the top frame; a co_await inside it goes through await_transform, which
 * records the kind of wait and its starting point in the shared RoutineState, and the frame
 * suspends. The step then ends, goes on into a child, or returns to the parent of a finished
 * frame.
 */
#include "platform/engine/Routine.h"

#include <string>

#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished && !state->stopped;
}

namespace internal {
namespace {

LoopState& CurrentState() {
    return Loop::Current()->State();
}

// The frame in which an end-of-frame wait asked for now resumes.
std::int64_t EndOfFrameTarget(const LoopState& loop) {
    // Asked for in frame 10 before its end-of-frame phase, the wait targets frame 10; asked for
    // during that phase or while idle, it targets frame 11.
    const bool inFrame = loop.phase != FramePhase::Idle && loop.phase != FramePhase::EndOfFrame;
    return inFrame ? loop.frameCount : loop.frameCount + 1;
}

}  // namespace

RoutineState::~RoutineState() {
    DestroyFrames();
}

void RoutineState::DestroyFrames() {
    finished = true;
    // Moving the stack out first means that a frame's destructor calling back here finds it empty,
    // so no frame is destroyed twice. Children go before the parents that await them.
    auto frames = std::move(stack);
    stack.clear();
    while (!frames.empty()) {
        frames.back().destroy();
        frames.pop_back();
    }
}

using Awaiter = RoutinePromise::WaitAwaiter;

Awaiter RoutinePromise::await_transform(WaitForSeconds wait) {
    auto& loop = CurrentState();
    state->wait = WaitKind::Seconds;
    state->waitStart = loop.time;
    state->waitSeconds = wait.seconds;
    state->waitFrame = loop.frameCount;
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime wait) {
    auto& loop = CurrentState();
    state->wait = WaitKind::RealSeconds;
    state->waitStart = loop.unscaledTime;
    state->waitSeconds = wait.seconds;
    state->waitFrame = loop.frameCount;
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitFrames wait) {
    auto& loop = CurrentState();
    // Leaves no wait set, so StepRoutine resumes the frame at once, within the same step.
    if (wait.frames <= 0) {
        state->wait = WaitKind::None;
        return {state};
    }
    state->wait = WaitKind::Frames;
    state->waitFrame = loop.frameCount + wait.frames;
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitForEndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    state->waitFrame = EndOfFrameTarget(CurrentState());
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitForFixedUpdate) {
    state->wait = WaitKind::FixedStep;
    state->waitFrame = CurrentState().fixedStepCount;
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitUntil wait) {
    state->wait = WaitKind::Until;
    state->predicate = std::move(wait.predicate);
    state->waitFrame = CurrentState().frameCount;
    return {state};
}

Awaiter RoutinePromise::await_transform(WaitWhile wait) {
    state->wait = WaitKind::While;
    state->predicate = std::move(wait.predicate);
    state->waitFrame = CurrentState().frameCount;
    return {state};
}

Awaiter RoutinePromise::await_transform(Routine child) {
    auto handle = child.Release();
    // The child has not started yet; it needs the state before its first co_await, which writes
    // through this pointer.
    handle.promise().state = state;
    state->stack.push_back(handle);
    state->wait = WaitKind::Child;
    return {state};
}

void StepRoutine(const std::shared_ptr<RoutineState>& routine) {
    // Keeps the state alive even if the caller's shared_ptr is reset while the routine runs.
    auto keep = routine;
    routine->running = true;
    while (!routine->stack.empty()) {
        auto top = routine->stack.back();
        routine->wait = WaitKind::None;
        top.resume();
        // The resumed code may have stopped its own routine; the frames can be destroyed below,
        // now that it has suspended.
        if (routine->stopped) {
            break;
        }
        if (top.done()) {
            // Copied out because the promise dies with the frame.
            std::exception_ptr error = top.promise().error;
            routine->stack.pop_back();
            top.destroy();
            if (error) {
                std::string what = "unknown exception";
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    what = e.what();
                } catch (...) {
                }
                PlatformLog::Write(LogLevel::Exception,
                                   "Exception in routine on '" + routine->hostName + "': " + what);
                // Awaiting parents are not resumed: an exception in a child ends the whole
                // routine.
                routine->DestroyFrames();
                break;
            }
            continue;
        }
        if (routine->wait != WaitKind::None && routine->wait != WaitKind::Child) {
            break;
        }
    }
    routine->running = false;
    if (routine->stopped || routine->stack.empty()) {
        routine->DestroyFrames();
    }
}

}  // namespace internal
}  // namespace platform::engine
