/*
 * Reads and adjusts the current loop's clock values, looking the loop up on each call. Without a
 * loop the getters return fixed defaults and the setters do nothing.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Loop.h"
#include "platform/engine/internal/LoopState.h"

namespace platform::engine {
namespace {

internal::LoopState* State() {
    Loop* loop = Loop::Current();
    return loop ? &loop->State() : nullptr;
}

}  // namespace

double Time::Now() {
    return State() ? State()->time : 0;
}
double Time::UnscaledNow() {
    return State() ? State()->unscaledTime : 0;
}
double Time::RealtimeSinceStartup() {
    auto* s = State();
    // Read from the clock at the call, not from a stored frame value: a start of 100 and a clock
    // at 105.5 give 5.5.
    return s ? s->clock.Now() - s->startClock : 0;
}
double Time::DeltaTime() {
    return State() ? State()->deltaTime : 0;
}
double Time::UnscaledDeltaTime() {
    return State() ? State()->unscaledDeltaTime : 0;
}
double Time::FixedDeltaTime() {
    return State() ? State()->fixedDeltaTime : 0.02;
}
void Time::SetFixedDeltaTime(double seconds) {
    // Zero, negative and NaN steps are ignored and the old value stays.
    if (auto* s = State(); s && seconds > 0) {
        s->fixedDeltaTime = seconds;
    }
}
double Time::TimeScale() {
    return State() ? State()->timeScale : 1;
}
void Time::SetTimeScale(double scale) {
    // Unlike the fixed step, zero is accepted here.
    if (auto* s = State(); s && scale >= 0) {
        s->timeScale = scale;
    }
}
std::int64_t Time::FrameCount() {
    return State() ? State()->frameCount : 0;
}
bool Time::InFixedStep() {
    return State() && State()->inFixedStep;
}

}  // namespace platform::engine
