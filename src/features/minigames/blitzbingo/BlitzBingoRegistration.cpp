// The bingo event: the event, its round and help scenes, teasers and side view, its push
// listener (installed by the event after its first good load), its player line and its log
// channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/blitzbingo/BlitzBingoContent.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/BlitzBingoLine.h"
#include "features/minigames/blitzbingo/BlitzBingoLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, blitzbingo) {
    namespace BlitzBingo = features::minigames::BlitzBingo;
    registration.AddComponent<BlitzBingo::BlitzBingoEvent>("BlitzBingo", "bingo2", 380);
    registration.AddContent(&BlitzBingo::RegisterBlitzBingoContent);
    registration.AddPlayerLine<BlitzBingo::BlitzBingoLine>();
    registration.AddLogChannel(BlitzBingo::LogTag);
}
