// The high-roller duel: its competition service's log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/highrollerduel/HighrollerDuelLogChannel.h"

CASINO_FEATURE_REGISTRATION(competitions, highrollerduel) {
    registration.AddLogChannel(features::competitions::HighrollerDuel::LogChannelName);
}
