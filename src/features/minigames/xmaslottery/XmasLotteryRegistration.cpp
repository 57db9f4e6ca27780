// The Christmas lottery: the event, its main, result and equip scenes, its player line and its
// log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/xmaslottery/XmasLotteryContent.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "features/minigames/xmaslottery/XmasLotteryLine.h"
#include "features/minigames/xmaslottery/XmasLotteryLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, xmaslottery) {
    namespace XmasLottery = features::minigames::XmasLottery;
    registration.AddComponent<XmasLottery::Event>("XmasLottery", "raffle-item", 424);
    registration.AddContent(&XmasLottery::RegisterXmasLotteryContent);
    registration.AddPlayerLine<XmasLottery::XmasLotteryLine>();
    registration.AddLogChannel(XmasLottery::LogChannelName);
}
