// The wall event: the event, its game scene, help popup, teasers and toast, its push listener
// (installed by the event's activation), its player line and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/ramsesbug/RamsesBugContent.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugLine.h"
#include "features/minigames/ramsesbug/RamsesBugLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, ramsesbug) {
    namespace RamsesBug = features::minigames::RamsesBug;
    registration.AddComponent<RamsesBug::Event>("RamsesBug", "the-wall", 360);
    registration.AddContent(&RamsesBug::RegisterRamsesBugContent);
    registration.AddPlayerLine<RamsesBug::RamsesBugLine>();
    registration.AddLogChannel(RamsesBug::LogChannelName);
}
