// The Christmas gift: the event, its popup, its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/xmasgift/XMasGiftContent.h"
#include "features/minigames/xmasgift/XMasGiftEvent.h"
#include "features/minigames/xmasgift/XMasGiftLine.h"
#include "features/minigames/xmasgift/XMasGiftLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, xmasgift) {
    namespace XMasGift = features::minigames::XMasGift;
    registration.AddComponent<XMasGift::Event>("XMasGift", "xmas-gift", 423);
    registration.AddContent(&XMasGift::RegisterXMasGiftContent);
    registration.AddPlayerLine<XMasGift::XMasGiftLine>();
    registration.AddLogChannel(XMasGift::LogChannelName);
}
