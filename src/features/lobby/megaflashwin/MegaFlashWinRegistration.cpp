// The mega flash win event: the event, its scenes and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/megaflashwin/MegaFlashWinContent.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"

CASINO_FEATURE_REGISTRATION(lobby, megaflashwin) {
    namespace MegaFlashWin = features::lobby::MegaFlashWin;
    registration.AddComponent<MegaFlashWin::Event>("MegaFlashWin", "mega-flash-win", 270);
    registration.AddContent(&MegaFlashWin::RegisterMegaFlashWinContent);
    registration.AddLogChannel(MegaFlashWin::LogChannelName);
}
