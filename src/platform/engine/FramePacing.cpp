/*
 * Reads and writes the pacing values in the loop's LoopState, which the frame loop consults when
 * it waits.
 */
#include "platform/engine/FramePacing.h"

#include <utility>

#include "platform/engine/internal/LoopState.h"

namespace platform::engine::FramePacing {

void SetIdleFrameRate(Loop& loop, int framesPerSecond) {
    // Zero and negative rates are both stored as 0.
    loop.State().idleFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
}

int IdleFrameRate(Loop& loop) {
    return loop.State().idleFrameRate;
}

HookToken AddBusyCheck(Loop& loop, std::function<bool()> busy) {
    return loop.State().AddBusyCheck(std::move(busy));
}

bool Idle(Loop& loop) {
    // An interval of 0 means the target rate applies.
    return loop.State().IdleInterval() > 0;
}

std::uint64_t ActivitySerial(Loop& loop) {
    return loop.State().activitySerial;
}

void NoteActivity(Loop& loop) {
    ++loop.State().activitySerial;
}

}  // namespace platform::engine::FramePacing
