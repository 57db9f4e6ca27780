// The win-target ladder: the event, its teasers, popups and ladder scene, its line and log
// channel.

#include "core/feature/FeatureRegistry.h"
#include "features/leagues/chipolymp/ChipOlympContent.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/ChipOlympLine.h"
#include "features/leagues/chipolymp/ChipOlympLogChannel.h"

CASINO_FEATURE_REGISTRATION(leagues, chipolymp) {
    namespace ChipOlymp = features::leagues::ChipOlymp;
    registration.AddComponent<ChipOlymp::Event>("ChipOlymp", "chipolymp", 630);
    registration.AddContent(&ChipOlymp::RegisterChipOlympContent);
    registration.AddLogChannel(ChipOlymp::LogChannelName);
    registration.AddPlayerLine<ChipOlymp::ChipOlympLine>();
}
