#include "features/minigames/richspoils/CollectedSuitcasesNotification.h"

#include <string>

#include "features/minigames/richspoils/RichSpoilsEvent.h"

namespace features::minigames::RichSpoils {

CollectedSuitcasesNotification::CollectedSuitcasesNotification(int amount, int max) {
    PrefabAddress = std::string(Event::NotificationPath);
    Data.emplace(std::string(AmountKey), amount);
    Data.emplace(std::string(MaxKey), max);
}

}  // namespace features::minigames::RichSpoils
