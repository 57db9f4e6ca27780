/*
 * Derives the chest's state from its stored dates and task list; nothing is cached, so each call
 * reflects the current fields and time. The task queries dereference every entry they visit, so
 * Tasks must not contain null.
 */
#include "features/collection/vovedarochest/VovedaroChest.h"

#include <algorithm>

#include "core/data/DataManager.h"

namespace features::collection::VovedaroChest {

namespace {

// Both times are converted to local readings before subtracting, so they are on the same clock. A
// date 90 seconds ahead gives 90, and one 10 seconds past gives -10.
std::chrono::seconds Until(const foundation::DateTime& date) {
    const auto now = core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
    return date.ToLocalTime().reading - now;
}

}  // namespace

std::chrono::seconds VovedaroChest::CanBeOpenedIn() const {
    return Until(LockedUntil);
}

std::chrono::seconds VovedaroChest::TaskCanBeChangedIn() const {
    return Until(CanChangeTaskAfter);
}

int VovedaroChest::CompletedTasksCount() const {
    return static_cast<int>(
        std::count_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->Finished; }));
}

bool VovedaroChest::Completed() const {
    return std::all_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->Finished; });
}

std::array<bool, VovedaroChest::TaskSlots> VovedaroChest::CompletedTasksOrdered() const {
    std::array<bool, TaskSlots> flags{};
    // Bounded by the smaller size: two tasks leave the third flag false, and a fourth task is
    // ignored.
    for (std::size_t i = 0; i < std::min(TaskSlots, Tasks.size()); ++i) {
        flags[i] = Tasks[i]->Finished;
    }
    return flags;
}

}  // namespace features::collection::VovedaroChest
