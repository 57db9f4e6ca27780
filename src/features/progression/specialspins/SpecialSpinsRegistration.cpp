// The free and special spins per game: the feature, its tile overlay, its player line and log
// channel.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/specialspins/SpecialSpinsContent.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
#include "features/progression/specialspins/SpecialSpinsLine.h"
#include "features/progression/specialspins/SpecialSpinsLogChannel.h"

CASINO_FEATURE_REGISTRATION(progression, specialspins) {
    namespace SpecialSpins = features::progression::SpecialSpins;
    registration.AddComponent<SpecialSpins::Feature>("SpecialSpins", "special-spins", 110);
    registration.AddContent(&SpecialSpins::RegisterSpecialSpinsContent);
    registration.AddLogChannel(SpecialSpins::LogChannelName);
    registration.AddPlayerLine<SpecialSpins::SpecialSpinsLine>();
}
