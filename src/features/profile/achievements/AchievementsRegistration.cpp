// The achievements: the feature with its data controller and push listener, its teaser, the
// overlay with its popups and the gem shop, the unlock toast, the player lines and the log
// channel.

#include "core/feature/FeatureRegistry.h"
#include "features/profile/achievements/AchievementsContent.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLine.h"
#include "features/profile/achievements/AchievementsListLine.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/GemShopLine.h"
#include "features/profile/achievements/ProfileCardsLine.h"

CASINO_FEATURE_REGISTRATION(profile, achievements) {
    namespace Achievements = features::profile::Achievements;
    registration.AddComponent<Achievements::Feature>("Achievements", "achievements", 500);
    registration.AddContent(&Achievements::RegisterAchievementsContent);
    registration.AddLogChannel(Achievements::LogChannelName);
    registration.AddPlayerLine<Achievements::AchievementsLine>();
    registration.AddPlayerLine<Achievements::AchievementsListLine>();
    registration.AddPlayerLine<Achievements::GemShopLine>();
    registration.AddPlayerLine<Achievements::ProfileCardsLine>();
}
