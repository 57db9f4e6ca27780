/*
 * Takes the reward out of the scene parameter and hands it to the gift box, which does the
 * unwrapping.
 */
#include "features/competitions/highroller/GiftScene.h"

#include <any>

#include "core/data/RewardHelper.h"
#include "features/competitions/highroller/Gift.h"
#include "features/competitions/highroller/HighrollerLogChannel.h"
#include "foundation/Log.h"

namespace features::competitions::Highroller {

void GiftScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const std::any* stored = parameter.Find("reward");
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a wrong type ends like a missing reward: logged and closed.
    const auto* reward = stored ? std::any_cast<core::data::RewardHelper::Reward>(stored) : nullptr;
    if (!reward) {
        foundation::Log::Error("No Reward provided for Highroller GiftScene!", LogChannelName);
        CloseScene();
        return;
    }
    if (auto* box = gift.Get()) {
        box->Unwrap(*reward);
    }
}

}  // namespace features::competitions::Highroller
