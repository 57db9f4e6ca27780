/*
 * Loads pictures for avatar rewards and cosmetic objects for cosmetic rewards. The cosmetic path
 * is asynchronous: SetReward gives back the current object and starts LoadAsync, which takes a run
 * number, awaits the object and hands both to the shared LoadedCosmetic, or drops the object if
 * the extension is gone by then.
 */
#include "features/profile/legacy/AvatarRewardPrefab.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/base/SerializedReward.h"
#include "core/config/Config.h"
#include "features/profile/legacy/LegacyProfileLogChannel.h"
#include "features/profile/profile/CosmeticPacks.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/RemoteImage.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using GroupType = core::network::AvatarCosmeticData::GroupType;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Names that match nothing fall back to Hat, including the empty sub-type SetReward passes when
// the reward has no serialized record. "Frame" and "FRAME" both give Frame.
GroupType GroupNamed(const std::string& subType) {
    const std::string name = Lower(subType);
    if (name == "frame") {
        return GroupType::Frame;
    }
    if (name == "effect") {
        return GroupType::Effect;
    }
    if (name == "tournament") {
        return GroupType::Tournament;
    }
    if (name == "profile") {
        return GroupType::Profile;
    }
    return GroupType::Hat;
}

}  // namespace

void AvatarRewardPrefab::SetReward(const Reward& reward) {
    if (auto* picture = image.Get()) {
        picture->LoadUrl(reward.Data()).Forget(LogChannelName);
    }
}

void AvatarRewardPrefab::SetAvatar(const std::string& url) {
    auto* picture = image.Get();
    if (url.empty() || !picture) {
        return;
    }
    std::string full = url;
    // The prefix test covers http and https alike. With no running config the URL is loaded as
    // given, without a host in front.
    if (!url.starts_with("http")) {
        auto* config = core::Configuration::Config::Running();
        full = (config ? config->WebCdn() : std::string()) + url;
    }
    picture->LoadUrl(full).Forget(LogChannelName);
}

void CosmeticRewardPrefab::SetReward(const Reward& reward) {
    _cosmetic.Release();
    const auto& record = reward.SerializedReward();
    LoadAsync(reward.Data(), record ? record->SubType : std::string()).Forget(LogChannelName);
}

// Both strings are taken by value, so they live in the coroutine and stay valid after SetReward
// has returned.
platform::engine::Task<void> CosmeticRewardPrefab::LoadAsync(std::string slug,
                                                             std::string subType) {
    const std::uint64_t run = _cosmetic.Begin();
    core::network::AvatarCosmeticData data;
    data.ItemSlug = slug;
    data.Group = GroupNamed(subType);
    const Ref<CosmeticRewardPrefab> self(*this);
    Ref<Object> parent;
    if (auto* place = content.Get()) {
        parent = Ref<Object>(*place);
    }
    const auto loaded = co_await ui::Avatar::InstantiateCosmeticAsync(data, parent);
    // Members may not be touched once the extension is gone, so the object is dropped through the
    // static call, using the local slug.
    if (!self) {
        LoadedCosmetic::Drop(loaded, slug);
        co_return;
    }
    _cosmetic.Place(run, loaded, slug);
}

void CosmeticRewardPrefab::OnDestroy() {
    _cosmetic.Release();
    RewardPrefabExtension::OnDestroy();
}

}  // namespace features::profile::Profile
