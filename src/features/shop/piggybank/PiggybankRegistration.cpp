// The piggy bank: the feature, its push listener (in the feature), its scenes and teasers for
// every theme, its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/shop/piggybank/PiggybankContent.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/PiggybankLine.h"
#include "features/shop/piggybank/PiggybankLogChannel.h"

CASINO_FEATURE_REGISTRATION(shop, piggybank) {
    namespace Piggybank = features::shop::Piggybank;
    registration.AddComponent<Piggybank::Feature>("Piggybank", "piggybank", 495);
    registration.AddContent(&Piggybank::RegisterPiggybankContent);
    registration.AddPlayerLine<Piggybank::PiggybankLine>();
    registration.AddLogChannel(Piggybank::LogChannelName);
}
