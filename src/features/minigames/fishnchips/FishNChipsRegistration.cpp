// The fishing event: the event, its view, teasers and scenes, its push, its player-view lines,
// its log channel and the joker bail-out of the joker popup.

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureRegistry.h"
#include "features/minigames/fishnchips/FishNChipsContent.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLine.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/RodPopups.h"

namespace {

using features::minigames::FishNChips::JokerPopUpSceneController;

void InstallHooks() {
    JokerPopUpSceneController::SetBailout([](int jokers) {
        auto* data = core::data::DataManager::Running();
        return data && data->User().TryJokerBailout(jokers, {});
    });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(minigames, fishnchips) {
    namespace FishNChips = features::minigames::FishNChips;
    registration.AddComponent<FishNChips::Event>("FishNChips", "fish-n-chips", 330);
    registration.AddContent(&FishNChips::RegisterFishNChipsContent);
    registration.AddPlayerLine<FishNChips::FishNChipsLine>();
    registration.AddLogChannel(FishNChips::LogChannelName);
    registration.AddHooks(&InstallHooks, &JokerPopUpSceneController::Unset);
}
