// The prize tool: the feature with its push listener, its claim popup, its player line and its
// log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/bonuses/prizetool/PrizeToolContent.h"
#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/bonuses/prizetool/PrizeToolLine.h"
#include "features/bonuses/prizetool/PrizeToolLogChannel.h"

CASINO_FEATURE_REGISTRATION(bonuses, prizetool) {
    namespace PrizeTool = features::bonuses::PrizeTool;
    registration.AddComponent<PrizeTool::Feature>("PrizeTool", "prizetool", 460);
    registration.AddContent(&PrizeTool::RegisterPrizeToolContent);
    registration.AddPlayerLine<PrizeTool::PrizeToolLine>();
    registration.AddLogChannel(PrizeTool::LogChannelName);
}
