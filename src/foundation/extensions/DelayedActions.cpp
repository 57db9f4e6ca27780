/*
 * Runs actions later by giving the host component a coroutine that waits and then calls them. A
 * scheduling call takes a serial, starts the routine with an EntryGuard holding that serial, and
 * then records an entry in one of two shared lists if the routine is still running. The guard
 * lives in the coroutine frame and removes the entry by its serial when the frame goes. Clearing
 * takes the entry out of the list first and stops the routine afterwards, so the guard finds
 * nothing left to remove.
 */
#include "foundation/extensions/DelayedActions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace foundation::ExtensionMethods {
namespace {

using platform::engine::Component;
using platform::engine::Ref;
using platform::engine::Routine;
using platform::engine::RoutineHandle;

// The action is kept here for comparison in ClearDelayedAction; the routine calls its own copy.
struct ActionEntry {
    std::uint64_t serial;
    Action action;
    RoutineHandle routine;
    Ref<Component> host;
};

struct IdEntry {
    std::uint64_t serial;
    std::string id;
    RoutineHandle routine;
    Ref<Component> host;
};

struct Registries {
    std::vector<ActionEntry> actions;  // DelayedActions, in order of scheduling
    std::vector<IdEntry> ids;          // DelayedActionIds, in order of scheduling
    // Starts at 1 because 0 marks a guard that has been moved from.
    std::uint64_t nextSerial = 1;
};

const std::shared_ptr<Registries>& Reg() {
    static const auto registries = std::make_shared<Registries>();
    return registries;
}

// Lives in a timer routine's frame and drops the routine's entry when the frame is destroyed:
// the routine ended, was stopped or lost its host. Holds the registries weakly so that frames
// destroyed at process exit find nothing to do.
class EntryGuard {
public:
    explicit EntryGuard(std::uint64_t serial) : _registries(Reg()), _serial(serial) {}
    // Passing a guard to a coroutine moves it into the frame; zeroing the source's serial leaves
    // the frame's guard as the one that acts on the entry.
    EntryGuard(EntryGuard&& other) noexcept
        : _registries(std::move(other._registries)), _serial(std::exchange(other._serial, 0)) {}
    EntryGuard(const EntryGuard&) = delete;
    EntryGuard& operator=(const EntryGuard&) = delete;
    EntryGuard& operator=(EntryGuard&&) = delete;
    ~EntryGuard() {
        if (_serial == 0) {
            return;
        }
        if (auto registries = _registries.lock()) {
            // Moved out first: destroying an entry's action may run arbitrary destructors.
            std::vector<ActionEntry> droppedActions;
            std::vector<IdEntry> droppedIds;
            // The guard does not know which list holds its entry, so both are searched; a serial
            // occurs in at most one of them.
            TakeIf(registries->actions, droppedActions);
            TakeIf(registries->ids, droppedIds);
        }
    }

private:
    template <class Entry>
    void TakeIf(std::vector<Entry>& entries, std::vector<Entry>& taken) const {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.serial == _serial; });
        if (it != entries.end()) {
            taken.push_back(std::move(*it));
            entries.erase(it);
        }
    }

    std::weak_ptr<Registries> _registries;
    std::uint64_t _serial;
};

Routine ExecuteAfterTime(Action action, double delay, int loops,
                         [[maybe_unused]] EntryGuard guard) {
    if (loops == 0) {
        co_return;
    }
    while (true) {
        co_await platform::engine::WaitForSeconds{delay};
        // With loops 3 the counter reads 2, 1 and 0 at the three calls, and the routine ends after
        // the third. A negative count is never decremented, so the loop goes on until the routine
        // is stopped or the action throws.
        if (loops > 0) {
            --loops;
        }
        action();
        if (loops == 0) {
            co_return;
        }
    }
}

Routine ExecuteAfterFrames(Action action, int frames, [[maybe_unused]] EntryGuard guard) {
    for (int i = 0; i < frames; ++i) {
        co_await platform::engine::WaitForEndOfFrame{};
    }
    action();
}

Routine ExecuteNextFixedUpdate(Action action, [[maybe_unused]] EntryGuard guard) {
    co_await platform::engine::WaitForFixedUpdate{};
    action();
}

void RequireAction(const Action& action) {
    if (!action) {
        throw std::invalid_argument("A delayed action needs a callback");
    }
}

std::uint64_t NextSerial() {
    return Reg()->nextSerial++;
}

// A routine can end inside StartRoutine, for example with frames 0. Its guard has then already
// run, so an entry added now would never be removed; hence the IsRunning test.
void RegisterAction(std::uint64_t serial, Action action, const RoutineHandle& routine,
                    Component& host) {
    if (routine.IsRunning()) {
        Reg()->actions.push_back({serial, std::move(action), routine, Ref<Component>(host)});
    }
}

bool IsHost(const Ref<Component>& ref, const Component& host) {
    return ref.Get() == &host;
}

// Takes the first entry that matches out of the registry and stops its routine.
template <class Entry, class Match>
void StopFirst(std::vector<Entry>& entries, Component& host, Match match) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return IsHost(e.host, host) && e.routine && match(e);
    });
    if (it == entries.end()) {
        return;
    }
    // Taken out before stopping: StopRoutine destroys the frame, and the guard in it searches and
    // erases in this same vector.
    Entry entry = std::move(*it);
    entries.erase(it);
    host.StopRoutine(entry.routine);
}

template <class Entry>
void StopAllOf(std::vector<Entry>& entries, Component& host) {
    // Collected first and stopped afterwards, since destroying a frame can run code that changes
    // the list while it is being walked.
    std::vector<Entry> taken;
    for (auto it = entries.begin(); it != entries.end();) {
        if (IsHost(it->host, host) && it->routine) {
            taken.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& entry : taken) {
        host.StopRoutine(entry.routine);
    }
}

}  // namespace

RoutineHandle DelayAction(Component& host, Action action, double delay, int loops, bool instant) {
    RequireAction(action);
    // The instant action may destroy the host, after which the reference must not be used; the Ref
    // tells whether it still exists.
    const Ref<Component> alive(host);
    if (instant) {
        action();
        if (!alive) {
            return {};
        }
    }
    const auto serial = NextSerial();
    // The routine gets a copy because the original goes into the registry entry.
    RoutineHandle routine =
        host.StartRoutine(ExecuteAfterTime(action, delay, loops, EntryGuard(serial)));
    RegisterAction(serial, std::move(action), routine, host);
    return routine;
}

RoutineHandle DelayActionWithId(Component& host, std::string_view id, Action action, double delay,
                                int loops, bool instant) {
    RequireAction(action);
    // Comes after the callback check, so an empty action leaves the earlier timer of this id
    // running, and before the instant call, so that timer is gone even if the call throws.
    ClearDelayedActionWithId(host, id);
    const Ref<Component> alive(host);
    if (instant) {
        action();
        if (loops == 1 || !alive) {
            return {};
        }
    }
    const auto serial = NextSerial();
    // The action can be moved here, as entries of this list are found by id.
    RoutineHandle routine =
        host.StartRoutine(ExecuteAfterTime(std::move(action), delay, loops, EntryGuard(serial)));
    if (routine.IsRunning()) {
        Reg()->ids.push_back({serial, std::string(id), routine, Ref<Component>(host)});
    }
    return routine;
}

RoutineHandle DelayActionByFrame(Component& host, Action action, int frames) {
    RequireAction(action);
    const auto serial = NextSerial();
    RoutineHandle routine =
        host.StartRoutine(ExecuteAfterFrames(action, frames, EntryGuard(serial)));
    RegisterAction(serial, std::move(action), routine, host);
    return routine;
}

RoutineHandle DelayActionNextFixedUpdate(Component& host, Action action) {
    RequireAction(action);
    const auto serial = NextSerial();
    RoutineHandle routine = host.StartRoutine(ExecuteNextFixedUpdate(action, EntryGuard(serial)));
    RegisterAction(serial, std::move(action), routine, host);
    return routine;
}

void ClearDelayedAction(Component& host, const Action& action) {
    StopFirst(Reg()->actions, host, [&](const ActionEntry& e) { return e.action == action; });
}

void ClearDelayedActionWithId(Component& host, std::string_view id) {
    StopFirst(Reg()->ids, host, [&](const IdEntry& e) { return e.id == id; });
}

void ClearAllDelayedActions(Component& host) {
    StopAllOf(Reg()->actions, host);
    StopAllOf(Reg()->ids, host);
}

std::size_t DelayedActionCount(const Component& host) {
    const auto& actions = Reg()->actions;
    return static_cast<std::size_t>(
        std::count_if(actions.begin(), actions.end(),
                      [&](const ActionEntry& e) { return IsHost(e.host, host); }));
}

bool HasDelayedActionWithId(const Component& host, std::string_view id) {
    const auto& ids = Reg()->ids;
    return std::any_of(ids.begin(), ids.end(),
                       [&](const IdEntry& e) { return IsHost(e.host, host) && e.id == id; });
}

}  // namespace foundation::ExtensionMethods
