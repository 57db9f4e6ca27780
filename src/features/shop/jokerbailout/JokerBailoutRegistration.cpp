// The joker bail-out popup.

#include "core/feature/FeatureRegistry.h"
#include "features/shop/jokerbailout/JokerBailoutSceneContent.h"

CASINO_FEATURE_REGISTRATION(shop, jokerbailout) {
    registration.AddContent(&features::shop::RegisterJokerBailoutContent);
}
