#pragma once
// The compiled-in overlay "achievements/Scenes/AchievementScene" and the templates its lists
// make (namespace features::profile::Achievements).
//
// The window holds the header ("BackButton", "HelpButton", the filter group with
// "FilterButton" and "SortButton", "ShopButton"), the rank block, the chips of the active
// filters, the side bar (one "<Area>Entry" swap button per area: MainEntry, GamesGeneralEntry,
// FeaturesEntry, GeneralEntry, GamesSpecificEntry, and "ExpandButton") and one content view per
// area, each with its own sub-header. Tiles are "CategoryTile", cards "AchievementCard" with
// their "CardButton".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

class AchievementCard;
class CategoryItem;
class TopBarFilterItem;

AchievementCard& BuildAchievementCard(platform::engine::Object& parent);
CategoryItem& BuildCategoryTile(platform::engine::Object& parent);
TopBarFilterItem& BuildFilterChip(platform::engine::Object& parent);

void RegisterAchievementSceneContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::Achievements
