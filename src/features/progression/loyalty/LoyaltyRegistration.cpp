// The loyalty programme: the feature, its scenes and views, its player line and log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/loyalty/LoyaltyContent.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyLine.h"
#include "features/progression/loyalty/LoyaltyLogChannel.h"

CASINO_FEATURE_REGISTRATION(progression, loyalty) {
    namespace Loyalty = features::progression::Loyalty;
    registration.AddComponent<Loyalty::Feature>("Loyalty", "loyalty", 100);
    registration.AddContent(&Loyalty::RegisterLoyaltyContent);
    registration.AddLogChannel(Loyalty::LogChannelName);
    registration.AddPlayerLine<Loyalty::LoyaltyLine>();
}
