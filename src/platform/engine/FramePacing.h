#pragma once
// FramePacing: a real-clock loop that slows down while it has nothing to do (namespace
// platform::engine). After half a second of quiet frames (no posted work ran, nothing started
// or was destroyed) and while nothing is pending (posted work, a routine waiting for frames, a
// busy check), frames run at the idle rate instead of the target rate. Timed waits and timers
// then fall due at the first idle frame after their time, as at any low frame rate; work posted
// during the wait ends it within kIdleSlice (50 ms).
//
//   FramePacing::SetIdleFrameRate(loop, 10);
//   HookToken busy = FramePacing::AddBusyCheck(loop, [&] { return transfers > 0; });
//   loop.RemoveHook(busy);
//
// A loop on a manual clock, or with an unlimited target rate, is never slowed: tests that step
// frames see every frame as before.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>

#include "platform/engine/Loop.h"

namespace platform::engine::FramePacing {

// Frames per second while idle; 0 (the default) keeps the target rate. A rate at or above the
// target rate changes nothing.
void SetIdleFrameRate(Loop& loop, int framesPerSecond);
int IdleFrameRate(Loop& loop);
// Work the loop cannot see for itself (transfers in flight, running tweens): while a check
// answers true, frames run at the target rate. Removed with Loop::RemoveHook.
HookToken AddBusyCheck(Loop& loop, std::function<bool()> busy);
// True when the next frame waits at the idle rate.
bool Idle(Loop& loop);

// Grows as soon as a frame does something: posted work runs, a routine steps, a timer fires,
// a component starts, something is destroyed, or NoteActivity is called (a playing tween). A
// follower of the program's state looks again only when it moved.
std::uint64_t ActivitySerial(Loop& loop);
void NoteActivity(Loop& loop);

}  // namespace platform::engine::FramePacing
