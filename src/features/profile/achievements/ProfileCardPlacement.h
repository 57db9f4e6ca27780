#pragma once
// ProfileCardPlacement: puts the achievements' cards into the two profiles when their scenes
// open (namespace features::profile::Achievements). The profiles know no feature, so the
// achievements follow ScenesManager::SceneActivated: "profile/v2/scenes/profilev2" gains an
// AchievementsFeature card ("AchievementsProfileCard") in its overview tab, listed among the
// tab's features and initialised at once; "profile/scenes/Profile" gains a
// ProfileAchievementFeature card ("ProfileAchievementCard") in its window.
//
//   auto placing = ProfileCardPlacement::Follow(*scenes);   // for as long as it is kept
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Event.h"

namespace core::scenes {
class ScenesManager;
}
namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

class AchievementsFeature;
class ProfileAchievementFeature;

namespace ProfileCardPlacement {

AchievementsFeature& BuildAchievementsProfileCard(platform::engine::Object& parent);
ProfileAchievementFeature& BuildProfileAchievementCard(platform::engine::Object& parent);
// Places the card of the scene at that address, once per scene.
void Place(core::scenes::ScenesManager& scenes, const std::string& address);
platform::engine::Subscription Follow(core::scenes::ScenesManager& scenes);

}  // namespace ProfileCardPlacement
}  // namespace features::profile::Achievements
