#pragma once
// Delayed and repeated actions (namespace foundation::ExtensionMethods): run an Action after
// a delay, every so many seconds, after some frames or after the next fixed step, on a host
// component whose routines carry the timing. Optionally under a text id, by which a timer is
// replaced or cancelled.
//
//   ExtensionMethods::DelayAction(root, heartbeat, App::SessionRefreshRate, -1);  // forever
//   ExtensionMethods::DelayActionWithId(root, "userdata-update", publish, 0.2, -1);
//   ExtensionMethods::DelayActionWithId(*this, "updateTime", tick, 1.0, -1, true); // now too
//   ExtensionMethods::ClearAllDelayedActions(*this);                   // in OnDestroy
//
// Timing. loops N > 0 calls the action N times, 0 never, a negative number until cleared.
// The first call is never earlier than the next frame, even for a delay of 0; each later wait
// starts when the previous call returned (no catching up). With instant the action is also
// called at once, inside the scheduling call (so instant with loops 1 calls it twice), except
// in DelayActionWithId, where instant with loops 1 is one immediate call and nothing more.
//
// Ids. An id (compared exactly) names at most one running timer per host: scheduling it
// again stops the earlier one first. The same id on two hosts gives two timers.
//
// Hosts. A timer is a routine of its host: an inactive host starts none (the action never
// runs, the call returns an empty handle), and deactivating or destroying the host ends its
// timers for good. Hosts clear their own timers when they are destroyed.
//
// Registries. An entry exists while its routine runs and is dropped when the routine ends
// (last call made, stopped, host gone), so clearing a finished timer does nothing.
//
// Failures. An action that throws ends its timer; the platform logs the error. The instant
// call throws into the caller. An empty Action is refused with std::invalid_argument.
//
// Rules: main thread only.

#include <cstddef>
#include <string_view>

#include "foundation/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace foundation::ExtensionMethods {

// Calls the action after delay seconds, loops times (see "Timing").
platform::engine::RoutineHandle DelayAction(platform::engine::Component& host, Action action,
                                            double delay, int loops = 1, bool instant = false);
// As DelayAction under an id that replaces the host's earlier timer of that id. Returns an
// empty handle when nothing was scheduled.
platform::engine::RoutineHandle DelayActionWithId(platform::engine::Component& host,
                                                  std::string_view id, Action action, double delay,
                                                  int loops = 1, bool instant = false);
// Calls the action after `frames` ends of frames (the first is the end of the current frame);
// with 0 or less at once, inside this call.
platform::engine::RoutineHandle DelayActionByFrame(platform::engine::Component& host, Action action,
                                                   int frames = 1);
// Calls the action after the next fixed step.
platform::engine::RoutineHandle DelayActionNextFixedUpdate(platform::engine::Component& host,
                                                           Action action);

// Stops the host's first pending timer of an equal action (see Action for equality).
void ClearDelayedAction(platform::engine::Component& host, const Action& action);
// Stops the host's timer of this id.
void ClearDelayedActionWithId(platform::engine::Component& host, std::string_view id);
// Stops every timer of the host: first those without id, then those with.
void ClearAllDelayedActions(platform::engine::Component& host);

// --- Inspection
// Pending timers of the host scheduled without id.
std::size_t DelayedActionCount(const platform::engine::Component& host);
bool HasDelayedActionWithId(const platform::engine::Component& host, std::string_view id);

}  // namespace foundation::ExtensionMethods
