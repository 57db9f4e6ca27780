#pragma once
// The compiled-in default theme of the plus calendar (namespace
// features::calendars::PlusCalendar): every address under "pluscalendardefault/".
//
//   RegisterPlusCalendarContent({"default"});   // before the skin index is built
//
// Scenes: "scenes/CollectRewardScene" (buttons "CollectButton", "CollectPlusButton",
// "GetPlusButton", "PlusLeft", "PlusRight"), "scenes/UnlockRewardScene" (the same and
// "UnlockButton"), "scenes/UnlockAllScene" ("PurchaseButton"), "scenes/PlusScene" and
// "scenes/SinglePlusScene" ("DetailsButton", "PlusBuyButton" per box), "scenes/HelpScene".
// Teasers: "teaser/lobby teaser plus" (the face "PlusCalendarLobbyTeaser"), "teaser/EventFeature
// Teaser" ("PlusCalendarFeatureTeaser"), "teaser/EventBar Teaser" ("PlusCalendarBarTeaser"),
// "teaser/Tab Teaser" ("PlusCalendarTab") and "prefabs_dynamic/teaser/GameView Teaser", the
// stage list "PlusCalendarList" with one item "Stage <n>" per stage (buttons "Collect <n>",
// "Unlock <n>", "Info <n>") and the footer buttons "PlusCalendarUnlockAll",
// "PlusCalendarCollectAll", "PlusCalendarPlus", "PlusCalendarHelp", "PlusCalendarToday" and
// "PlusCalendarBooster".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::calendars::PlusCalendar {

void RegisterPlusCalendarContent(std::vector<std::string> skinLabels);

}  // namespace features::calendars::PlusCalendar
