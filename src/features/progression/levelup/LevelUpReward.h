#pragma once
// LevelUpReward: one card of the level-up popup (namespace features::progression::LevelUp): the
// icon "levelup/icons/lvlup_stat_icon_<slug>", a title and a subtitle. A Feature card reads
// "levelup.newFeature" over "levelup.<slug>"; a Reward card "levelup.<slug>" over the plain chip
// text of its amount. The holders of the icon and the title start hidden in the template and
// show once the card is filled.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/base/LevelUpRewardParams.h"
#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::progression::LevelUp {

class LevelUpReward : public platform::engine::Component {
public:
    static constexpr std::string_view IconPrefix = "levelup/icons/lvlup_stat_icon_";

    // --- Set in the template
    foundation::SkinableImage* rewardIcon = nullptr;
    foundation::SkinableText* rewardTitle = nullptr;
    foundation::SkinableText* rewardSubtitle = nullptr;

    void DisplayReward(const core::data::RewardHelper::LevelUpRewardParams& card);
    bool IsDisplayed() const { return _displayed; }

private:
    bool _displayed = false;
};

// The slug on the text's localised text, which is added when the text has none.
void SetTextSlug(foundation::SkinableText* text, const std::string& slug);

}  // namespace features::progression::LevelUp
