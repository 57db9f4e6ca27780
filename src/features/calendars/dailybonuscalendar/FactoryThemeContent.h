#pragma once
// The trophy factory screens of the calendar's default theme (namespace
// features::calendars::DailyBonusCalendar): the main scene's factory page and the upgrade
// popup "scenes/UpgradeScene".
//
// The page shows the three lines with their skeletons and figures, the button
// "CollectTrophiesButton" and the upgrade buttons "UpgradeProductionButton",
// "UpgradeStorageButton" and "UpgradeCollectionButton". The popup holds "Production",
// "Storage" and "Collection", each with one slot per talent of the emulator's tables (a slot
// is named after its talent; its buttons are "BuyTalentButton", "InfoButton" and, in the
// extended view, "CloseInfoButton").
//
// Rules: main thread only; builders run while content is made.

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::calendars::DailyBonusCalendar {

class TalentsFactoryView;

TalentsFactoryView& FillFactoryPage(platform::engine::Object& page);
void BuildUpgradeScene(platform::engine::Scene& scene);

}  // namespace features::calendars::DailyBonusCalendar
