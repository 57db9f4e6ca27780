// The achievements: the feature with its data controller and push listener, the unlock toast,
// the player line and the log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/profile/achievements/AchievementsContent.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLine.h"
#include "features/profile/achievements/AchievementsLogChannel.h"

CASINO_FEATURE_REGISTRATION(profile, achievements) {
    namespace Achievements = features::profile::Achievements;
    registration.AddComponent<Achievements::Feature>("Achievements", "achievements", 500);
    registration.AddContent(&Achievements::RegisterAchievementsContent);
    registration.AddLogChannel(Achievements::LogChannelName);
    registration.AddPlayerLine<Achievements::AchievementsLine>();
}
