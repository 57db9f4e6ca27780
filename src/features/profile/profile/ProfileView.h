#pragma once
// ProfileView: the overview tab (namespace features::profile::ProfileV2): user name, user id
// (copyable), level, the level-up reward cards and the feature cards that other features
// place in it (ProfileV2Feature). It follows the user data's Updated for as long as it
// exists; the personal data it only stores.
//
// Reward cards: the holder is active exactly when there is a card, and the tab scrolls exactly
// then (from the next tab switch). Its height by the number of cards n: 120 for n <= 2, 170 for
// 3-4, 220 for 5-6, 270 for 7 and more. The placeholder shows after a single card.
//
// Rules: main thread only. Feature cards are initialised once, with the tab.

#include <cstddef>
#include <functional>
#include <vector>

#include "core/base/LevelUpRewardParams.h"
#include "features/profile/profile/View.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace core::data::Data {
class UserData;
}

namespace features::profile::ProfileV2 {

class LevelReward;
class ProfileV2Feature;

class ProfileView : public View {
public:
    using Cards = std::vector<core::data::RewardHelper::LevelUpRewardParams>;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> copyMark;
    platform::engine::Ref<foundation::SkinableText> usernameText;
    platform::engine::Ref<foundation::SkinableText> userIdText;
    platform::engine::Ref<foundation::SkinableText> userLevelText;
    // Makes one reward card inside the holder.
    std::function<LevelReward*(platform::engine::Object& holder)> levelRewardPrefab;
    platform::engine::Ref<platform::engine::Object> levelRewardHolder;
    platform::engine::Ref<platform::engine::Object> placeHolder;
    std::vector<platform::engine::Ref<ProfileV2Feature>> features;

    void Initialize(const ViewTransitionData& transitionData) override;
    void UpdateUserData(const core::data::Data::UserData& user);
    void CopyUserIdToClipboard();
    void GenerateLevelRewards(const Cards& cards);
    static double GetRewardHolderHeight(std::size_t count);

    const std::vector<platform::engine::Ref<LevelReward>>& Rewards() const { return _rewards; }

protected:
    void OnDestroy() override;

private:
    std::vector<platform::engine::Ref<LevelReward>> _rewards;
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::profile::ProfileV2
