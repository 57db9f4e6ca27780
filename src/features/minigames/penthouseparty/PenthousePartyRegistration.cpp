// The penthouse spin challenge: the event, its info layer, game teaser and teasers, its push
// listener (installed by the event's activation), its player lines and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/penthouseparty/PenthousePartyContent.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthousePartyLine.h"
#include "features/minigames/penthouseparty/PenthousePartyLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, penthouseparty) {
    namespace PenthouseParty = features::minigames::PenthouseParty;
    registration.AddComponent<PenthouseParty::Event>("PenthouseParty", "penthouse-party", 390);
    registration.AddContent(&PenthouseParty::RegisterPenthousePartyContent);
    registration.AddPlayerLine<PenthouseParty::PenthousePartyLine>();
    registration.AddLogChannel(PenthouseParty::LogTag);
}
