// The suitcase banker game: the event, its scenes, teasers and toast, its push (installed by the
// event on its first activation), its player-view lines and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/richspoils/RichSpoilsContent.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsLine.h"
#include "features/minigames/richspoils/RichSpoilsLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, richspoils) {
    namespace RichSpoils = features::minigames::RichSpoils;
    registration.AddComponent<RichSpoils::Event>("RichSpoils", "brastow", 340);
    registration.AddContent(&RichSpoils::RegisterRichSpoilsContent);
    registration.AddPlayerLine<RichSpoils::RichSpoilsLine>();
    registration.AddLogChannel(RichSpoils::LogChannelName);
}
