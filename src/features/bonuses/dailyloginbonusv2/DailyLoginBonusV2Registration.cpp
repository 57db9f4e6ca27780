// The second daily login bonus: the feature, its main scene and help popup, its player line and the
// "dailybonus" log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Content.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Line.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, dailyloginbonusv2) {
    namespace DailyLoginBonusV2 = features::bonuses::DailyLoginBonusV2;
    registration.AddComponent<DailyLoginBonusV2::Feature>("DailyLoginBonusV2",
                                                          "daily-login-bonus-v2", 410);
    registration.AddContent(&DailyLoginBonusV2::RegisterDailyLoginBonusV2Content);
    registration.AddPlayerLine<DailyLoginBonusV2::DailyLoginBonusV2Line>();
    registration.AddLogChannel(features::bonuses::DailyBonusLogChannel);
}
