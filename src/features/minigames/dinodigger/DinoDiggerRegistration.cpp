// The digging game: the event with its own socket, its shop and reward popups, its player-view
// lines and its log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/minigames/dinodigger/DinoDiggerContent.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/DinoDiggerLine.h"
#include "features/minigames/dinodigger/DinoDiggerLogChannel.h"

CASINO_FEATURE_REGISTRATION(minigames, dinodigger) {
    namespace DinoDigger = features::minigames::DinoDigger;
    registration.AddComponent<DinoDigger::Event>("DinoDigger", "dino-digger", 370);
    registration.AddContent(&DinoDigger::RegisterDinoDiggerContent);
    registration.AddPlayerLine<DinoDigger::DinoDiggerLine>();
    registration.AddLogChannel(DinoDigger::LogChannelName);
}
