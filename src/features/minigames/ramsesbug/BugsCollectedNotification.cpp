/*
 * Packs the two counts into the notification's Data under the keys that the prefab's SetupPrefab
 * reads back as int.
 */
#include "features/minigames/ramsesbug/BugsCollectedNotification.h"

#include <string>

namespace features::minigames::RamsesBug {

BugsCollectedNotification::BugsCollectedNotification(int bugsCollected, int bugsNeeded) {
    PrefabAddress = std::string(Address);
    Data.emplace(std::string(CollectedKey), bugsCollected);
    Data.emplace(std::string(NeededKey), bugsNeeded);
}

}  // namespace features::minigames::RamsesBug
