#include "features/collection/vovedarowheel/RewardScene.h"

#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/VovedaroWheelRequests.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "ui/Jukebox.h"

namespace features::collection::VovedaroWheel {

void RewardScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* feature = Feature::Instance();
    if (feature && feature->OpenReward()) {
        const auto& reward = *feature->OpenReward();
        if (auto* image = icon.Get()) {
            image->SetAddress(Feature::GetWheelRewardAddress(reward));
        }
        if (auto* text = amount.Get()) {
            text->SetText(core::l10n::CoreExtensionMethods::ToChipString(reward.Amount(), false,
                                                                         true, false));
        }
        if (auto* text = itemName.Get()) {
            text->SetText(reward.Name());
        }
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
    if (_collecting) {
        return;
    }
    _collecting = true;
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> RewardScene::CollectAsync() {
    const platform::engine::Ref<RewardScene> self(this);
    co_await std::make_shared<CollectRequest>()->RequestAsync();
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
    if (auto* scene = self.Get()) {
        scene->CloseScene();
    }
}

}  // namespace features::collection::VovedaroWheel
