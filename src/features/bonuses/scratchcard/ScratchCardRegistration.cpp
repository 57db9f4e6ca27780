// The scratch card: the feature, its card scenes, its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/scratchcard/ScratchCardContent.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/bonuses/scratchcard/ScratchCardLine.h"
#include "features/bonuses/scratchcard/ScratchCardLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, scratchcard) {
    namespace ThreeLuckySymbols = features::bonuses::ThreeLuckySymbols;
    registration.AddComponent<ThreeLuckySymbols::Feature>("ThreeLuckySymbols", "match-three", 470);
    registration.AddContent(&ThreeLuckySymbols::RegisterScratchCardContent);
    registration.AddPlayerLine<ThreeLuckySymbols::ScratchCardLine>();
    registration.AddLogChannel(ThreeLuckySymbols::LogChannelName);
}
