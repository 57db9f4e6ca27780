// The high-roller duel: the event and its competition service's log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/HighrollerDuelLogChannel.h"

CASINO_FEATURE_REGISTRATION(competitions, highrollerduel) {
    namespace HighrollerDuel = features::competitions::HighrollerDuel;
    registration.AddComponent<HighrollerDuel::Event>("HighrollerDuel", "highrollerduel", 223);
    registration.AddLogChannel(HighrollerDuel::LogChannelName);
}
