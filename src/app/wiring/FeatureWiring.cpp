// The feature framework: the running features, the teaser actions on the games, and the
// rewards the features handle or extend.

#include <string>
#include <utility>

#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/feature/TeaserActionsManager.h"
#include "foundation/assets/AssetManager.h"

namespace app::wiring {

namespace {

void HandleReward(std::string& key, core::data::SerializedReward& reward) {
    for (auto* feature : Features()) {
        feature->HandleReward(key, reward);
    }
}

// The first enabled feature's extension scene for the reward key; "" for none.
std::string RewardExtension(const std::string& key) {
    for (auto* feature : Features()) {
        if (!feature->IsEnabled()) {
            continue;
        }
        if (auto address = feature->GetRewardExtension(key); !address.empty()) {
            return address;
        }
    }
    return std::string();
}

}  // namespace

void InstallFeatures() {
    core::feature::SetServices(core::feature::BoundToRunningApp(&Features));
    core::feature::TeaserActionsManager::SetServices(core::feature::BindTeaserActions([] {
        auto* data = Data();
        return data ? &data->Games() : nullptr;
    }));

    core::data::RewardHelper::RewardServices rewards;
    rewards.handleReward = &HandleReward;
    rewards.rewardExtension = &RewardExtension;
    rewards.addressExists = [](const std::string& address) {
        return foundation::AssetManager::DoesAddressableExist(address);
    };
    core::data::RewardHelper::SetServices(std::move(rewards));
}

}  // namespace app::wiring
