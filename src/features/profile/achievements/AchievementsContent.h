#pragma once
// The compiled-in content of the achievements (namespace features::profile::Achievements): the
// feature teaser "achievements/Prefabs/Feature Teaser" (its unlocked content
// "AchievementsTeaser" with the logo and the rank bar), the overlay and its popups (their own
// content files) and the unlock toast "achievements/Prefabs/UnlockAchievementNotification". Its
// root carries the view; a row ("Row", a horizontal layout) holds the achievement's name ("Name")
// and its badge
// ("Icon": AchievementIcon with its "StageGroup" count); "ShowMore" opens the overlay.
//
//   Achievements::RegisterAchievementsContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

void BuildFeatureTeaser(platform::engine::Object& root);
// The toast's objects on root, with the view at the root.
void BuildUnlockAchievementNotification(platform::engine::Object& root);

void RegisterAchievementsContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::Achievements
