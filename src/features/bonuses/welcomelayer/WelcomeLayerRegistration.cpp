// The welcome layer: the feature, its overlay, its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/welcomelayer/WelcomeLayerContent.h"
#include "features/bonuses/welcomelayer/WelcomeLayerFeature.h"
#include "features/bonuses/welcomelayer/WelcomeLayerLine.h"
#include "features/bonuses/welcomelayer/WelcomeLayerLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, welcomelayer) {
    namespace WelcomeLayer = features::bonuses::WelcomeLayer;
    registration.AddComponent<WelcomeLayer::Feature>("WelcomeLayer", "welcome-layer", 422);
    registration.AddContent(&WelcomeLayer::RegisterWelcomeLayerContent);
    registration.AddPlayerLine<WelcomeLayer::WelcomeLayerLine>();
    registration.AddLogChannel(WelcomeLayer::LogChannelName);
}
