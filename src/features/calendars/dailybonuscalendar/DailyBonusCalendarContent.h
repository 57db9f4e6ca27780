#pragma once
// The compiled-in default theme of the daily bonus calendar (namespace
// features::calendars::DailyBonusCalendar): every address under "dailybonuscalendardefault/".
//
//   RegisterDailyBonusCalendarContent({"default"});   // before the skin index is built
//
// Scenes: "scenes/MainScene" (the overlay: the doors, raffle and factory pages, their
// switch buttons "CalendarButton", "RaffleButton", "FactoryButton" and "HelpButton"),
// "scenes/BuyDayScene", "scenes/NotEnoughCurrencyScene", "scenes/CurrencyShopScene" and
// "scenes/LockedDayScene". A door is "day prefab: <i>" with the buttons "OpenDoor",
// "LockedDoor" and "PlusReward". Teasers: "teaser/Lobby Teaser New Door" (the object
// "DbcLobbyTeaser", opens the calendar), "teaser/Lobby Plus Teaser" ("DbcPlusTeaser", the
// Plus offer) and "teaser/Event Feature Teaser" ("DbcFeatureTeaser", the calendar).
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::calendars::DailyBonusCalendar {

void RegisterDailyBonusCalendarContent(std::vector<std::string> skinLabels);

}  // namespace features::calendars::DailyBonusCalendar
