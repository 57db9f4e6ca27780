#pragma once
// LevelReward: one level-up card of the overview tab (namespace features::profile::ProfileV2):
// the icon "levelup/icons/lvlup_stat_icon_<slug>", a title and a subtitle. A Feature card
// reads "levelup.newFeature" over "levelup.<slug>"; a Reward card "levelup.<slug>" over the
// amount, followed by the upgrade icon and "+<difference>" in white when the difference is
// above 0.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/base/LevelUpRewardParams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::profile::ProfileV2 {

class LevelReward : public platform::engine::Component {
public:
    static constexpr std::string_view IconPrefix = "levelup/icons/lvlup_stat_icon_";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> rewardIcon;
    platform::engine::Ref<foundation::SkinableText> rewardTitle;
    platform::engine::Ref<foundation::SkinableText> rewardSubtitle;

    void DisplayReward(const core::data::RewardHelper::LevelUpRewardParams& card);
    const std::string& Slug() const { return _slug; }

    // The subtitle of a Reward card.
    static std::string RewardSubtitle(const core::data::RewardHelper::LevelUpRewardParams& card);

private:
    std::string _slug;
};

}  // namespace features::profile::ProfileV2
