#pragma once
// VovedaroChest::VovedaroChest: the client model of the player's one chest (namespace
// features::collection::VovedaroChest), refilled by every chest update of the feature.
//
//   const auto& chest = Feature::Instance()->Chest();
//   if (chest.Completed() && chest.CanBeOpenedIn().count() <= 0) ShowOpen();
//
// States, all derived: collecting (fewer finished than tasks), locked (Completed and
// CanBeOpenedIn positive), openable (Completed, CanBeOpenedIn zero or less). The countdowns run
// against DataManager's server time. At most three tasks count for the per-task flags.
//
// Rules: main thread only.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/collection/vovedarochest/Task.h"
#include "foundation/UnixTime.h"

namespace features::collection::VovedaroChest {

// Also the chest's upgrade level on the wire.
enum class ChestSkins : std::int32_t { NormalChest = 0, RedChest = 1, GoldChest = 2 };

class VovedaroChest {
public:
    static constexpr std::size_t TaskSlots = 3;

    std::int32_t Id = 0;
    std::int32_t ProgressInPercent = 0;
    std::int32_t IsUpgraded = 0;
    foundation::DateTime LockedUntil;
    foundation::DateTime CanChangeTaskAfter;
    std::vector<std::shared_ptr<Task>> Tasks;

    // LockedUntil minus the server time; positive while locked.
    std::chrono::seconds CanBeOpenedIn() const;
    // CanChangeTaskAfter minus the server time; positive while a free exchange waits.
    std::chrono::seconds TaskCanBeChangedIn() const;
    int CompletedTasksCount() const;
    // Every task finished (also for none).
    bool Completed() const;
    // Entry i: task i finished; entries without a task stay false.
    std::array<bool, TaskSlots> CompletedTasksOrdered() const;
};

}  // namespace features::collection::VovedaroChest
