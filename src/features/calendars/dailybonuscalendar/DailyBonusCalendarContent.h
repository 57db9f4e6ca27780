#pragma once
// The compiled-in default theme of the daily bonus calendar (namespace
// features::calendars::DailyBonusCalendar): every address under "dailybonuscalendardefault/".
//
//   RegisterDailyBonusCalendarContent({"default"});   // before the skin index is built
//
// Scenes: "scenes/MainScene" (the overlay: the doors, raffle and factory pages, their
// switch buttons "CalendarButton", "RaffleButton", "FactoryButton" and "HelpButton", the
// balance "CurrencyStatusButton" and "PlusOfferButton"), "scenes/BuyDayScene",
// "scenes/CollectPlusScene", "scenes/NotEnoughCurrencyScene", "scenes/CurrencyShopScene",
// "scenes/LockedDayScene", "scenes/ReminderScene", "scenes/HelpScene", "scenes/PlusScene",
// "scenes/SinglePlusScene", "scenes/BuyTalentScene", and the raffle's and the factory's
// (RaffleThemeContent.h, FactoryThemeContent.h). A door is "day prefab: <i>", an animated
// door with the buttons "OpenDoor", "LockedDoor" and "PlusReward"; the milestone doors (5, 11,
// 17, 23) load the skeleton "skeletons/doors/door_milestone". Teasers: TeaserThemeContent.h.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::calendars::DailyBonusCalendar {

void RegisterDailyBonusCalendarContent(std::vector<std::string> skinLabels);

}  // namespace features::calendars::DailyBonusCalendar
