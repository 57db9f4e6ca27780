// The joker bail-out popup, which the user record opens when the jokers do not suffice.

#include <string>

#include "core/base/FeatureAddresses.h"
#include "core/feature/FeatureRegistry.h"
#include "features/shop/jokerbailout/JokerBailoutScene.h"
#include "features/shop/jokerbailout/JokerBailoutSceneContent.h"

CASINO_FEATURE_REGISTRATION(shop, jokerbailout) {
    registration.AddContent(&features::shop::RegisterJokerBailoutContent);
    registration.AddHooks([] {
        using core::scenes::FeatureAddresses;
        FeatureAddresses::Register(FeatureAddresses::JokerBailout,
                                   std::string(features::shop::JokerBailoutScene::Address));
    });
}
