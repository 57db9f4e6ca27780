#pragma once
// AvatarRewardPrefab and CosmeticRewardPrefab: the reward presentation extensions of the
// rewards "avatar" and "cosmetic" (namespace features::profile::Profile), the templates at
// "rewards/avatar reward extension" and "rewards/cosmetic reward icon extension".
//
// An avatar reward's data is loaded into the image as it is; SetAvatar (also used to show
// profile pictures) puts the web CDN before a relative URL and ignores an empty one. A cosmetic
// reward shows the item named by its data, of the group named by its sub-type (any case), placed
// over `content`; a second reward while the first still loads drops the first's result, so the
// extension holds at most one object and one pack use.
//
// Rules: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "features/profile/legacy/LoadedCosmetic.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui/RewardPrefabExtension.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RemoteImage;
}

namespace features::profile::Profile {

class AvatarRewardPrefab : public ui::RewardPrefabExtension {
public:
    static constexpr std::string_view Address = "rewards/avatar reward extension";

    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> image;

    void SetReward(const Reward& reward) override;
    void SetAvatar(const std::string& url);
};

class CosmeticRewardPrefab : public ui::RewardPrefabExtension {
public:
    static constexpr std::string_view Address = "rewards/cosmetic reward icon extension";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> content;

    void SetReward(const Reward& reward) override;
    platform::engine::Object* CosmeticInstance() const { return _cosmetic.Object(); }

protected:
    void OnDestroy() override;

private:
    platform::engine::Task<void> LoadAsync(std::string slug, std::string subType);

    LoadedCosmetic _cosmetic;
};

}  // namespace features::profile::Profile
