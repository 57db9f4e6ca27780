// The high-roller duel: the event, its teasers and scenes, its player-view line and its
// competition service's log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/highrollerduel/DuelLine.h"
#include "features/competitions/highrollerduel/HighrollerDuelContent.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/HighrollerDuelLogChannel.h"

CASINO_FEATURE_REGISTRATION(competitions, highrollerduel) {
    namespace HighrollerDuel = features::competitions::HighrollerDuel;
    registration.AddComponent<HighrollerDuel::Event>("HighrollerDuel", "highrollerduel", 223);
    registration.AddContent(&HighrollerDuel::RegisterHighrollerDuelContent);
    registration.AddPlayerLine<HighrollerDuel::DuelLine>();
    registration.AddLogChannel(HighrollerDuel::LogChannelName);
}
