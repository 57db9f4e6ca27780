/*
 * Shows the feature's open reward with its sounds, then runs a single collect that ends in the
 * inventory.
 */
#include "features/collection/vovedarowheel/RewardScene.h"

#include <memory>

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/VovedaroWheelRequests.h"
#include "ui/Jukebox.h"
#include "ui/RewardSpawner.h"

namespace features::collection::VovedaroWheel {

void RewardScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* feature = Feature::Instance();
    if (auto* spawner = rewardSpawner.Get()) {
        // Passes a pointer to the feature's own reward, or null when there is no feature or no
        // open reward.
        spawner->SpawnReward(feature && feature->OpenReward() ? &*feature->OpenReward() : nullptr);
    }
    auto* box = jukebox.Get();
    if (box && Feature::SoundEnabled()) {
        for (const char* track : {"Win", "CoinsRain"}) {
            if (box->GetTrack(track)) {
                box->PlayTrack(track);
            }
        }
    }
}

void RewardScene::Collect() {
    // The flag is not cleared again, so further clicks on this popup send no second request.
    if (_collecting) {
        return;
    }
    _collecting = true;
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> RewardScene::CollectAsync() {
    const platform::engine::Ref<RewardScene> self(this);
    co_await std::make_shared<CollectRequest>()->RequestAsync();
    // Feature and scene are both looked up after the wait, because either may have gone while the
    // request ran.
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
    if (auto* scene = self.Get()) {
        scene->CloseScene();
    }
}

}  // namespace features::collection::VovedaroWheel
