// The dice board game: the event, its game scene, popups and teasers, its push, its player-view
// lines and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/treasurequest/DiceBoardLine.h"
#include "features/minigames/treasurequest/TreasureQuestContent.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, treasurequest) {
    namespace TreasureQuest = features::minigames::TreasureQuest;
    registration.AddComponent<TreasureQuest::Event>("TreasureQuest", "board-game", 350);
    registration.AddContent(&TreasureQuest::RegisterTreasureQuestContent);
    registration.AddPlayerLine<TreasureQuest::DiceBoardLine>();
    registration.AddLogChannel(TreasureQuest::LogChannelName);
}
