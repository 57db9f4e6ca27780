/*
 * Adds Egypt layout lookups, unlock detection and tap sounds to the base day. The room and
 * treasure names come from the EgyptDayConfig on the days manager's object, and each tap handler
 * runs the base behaviour before its sounds.
 */
#include "features/calendars/dailybonuscalendar/themes/EgyptDayPrefab.h"

#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayConfig.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

// Null when the manager, its config component, the day's data or a matching entry is absent;
// RoomSlug and TreasurePrefix turn that into nullopt.
const EgyptDayConfigInspectorWrapper* EgyptDayPrefab::Entry() const {
    auto* manager = Manager();
    const auto* config = manager ? manager->GetObject().GetComponent<EgyptDayConfig>() : nullptr;
    return config && Data() ? config->Find(Data()->Day) : nullptr;
}

std::optional<std::string> EgyptDayPrefab::RoomSlug() const {
    const auto* entry = Entry();
    return entry ? std::optional(entry->roomSlug) : std::nullopt;
}

std::optional<std::string> EgyptDayPrefab::TreasurePrefix() const {
    const auto* entry = Entry();
    return entry ? std::optional(entry->treasurePrefix) : std::nullopt;
}

void EgyptDayPrefab::Initialize(const DayConfig& data, DaysManager* manager, bool reinitialize) {
    // Must be worked out before _previousStatus is overwritten on the next statement. A day last
    // seen as Locked and reinitialized as active and unbought gives true; a first initialization
    // gives false.
    _wasLocked =
        reinitialize && _previousStatus == RewardState::Locked && !data.Bought && data.Active;
    _previousStatus = data.Status();
    BaseDayPrefab::Initialize(data, manager, reinitialize);
}

void EgyptDayPrefab::OnTapBuyButton() {
    BaseDayPrefab::OnTapBuyButton();
    EgyptSoundController::Click();
    EgyptSoundController::PopUp();
}

void EgyptDayPrefab::OnTapLockedDay() {
    BaseDayPrefab::OnTapLockedDay();
    EgyptSoundController::Click();
}

void EgyptDayPrefab::OnTapReward() {
    BaseDayPrefab::OnTapReward();
    EgyptSoundController::Click();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
