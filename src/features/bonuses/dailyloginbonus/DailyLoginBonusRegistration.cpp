// The first daily login bonus: the feature, its main layer and two popups, and its player line.
// The group's "dailybonus" log channel is registered by the second version.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusContent.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusLine.h"

CASINO_FEATURE_REGISTRATION(bonuses, dailyloginbonus) {
    namespace DailyLoginBonus = features::bonuses::DailyLoginBonus;
    registration.AddComponent<DailyLoginBonus::Feature>("DailyLoginBonus", "daily-login-bonus",
                                                        420);
    registration.AddContent(&DailyLoginBonus::RegisterDailyLoginBonusContent);
    registration.AddPlayerLine<DailyLoginBonus::DailyLoginBonusLine>();
}
