#pragma once
// AchievementRankView: the player's rank block (namespace features::profile::Achievements):
// rank icon and name, points towards the next rank with a bar, the number of achievements and
// the gem balance of the trophy shop.
//
//   rank.SetUserData(controller.UserData);     // redraws
//
// Before data: rank 0's icon, "- / -", gems "0", "achievements.rank_footer" with amount 0.
// From its start on it follows the controller's UserOverviewDataReceived and the trophy
// shop's Updated (the gems).
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "features/profile/achievements/AchievementsModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::profile::Achievements {

class AchievementRankView : public platform::engine::Component {
public:
    static constexpr std::string_view RankIconPrefix = "achievements/Images/icons/ranks/ico_rank_";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> pointsText;
    platform::engine::Ref<ui::LocalizedText> rankText;
    platform::engine::Ref<ui::LocalizedText> footerText;
    platform::engine::Ref<foundation::SkinableImage> rankIcon;
    platform::engine::Ref<foundation::SkinableText> gemAmountText;
    platform::engine::Ref<ui::ProgressBar> rankProgressBar;

    const std::optional<User>& UserData() const { return _userData; }
    void SetUserData(const std::optional<User>& user);

    // "achievements.rank_footer" for exactly one achievement, else the plural key.
    static std::string FooterKey(std::int32_t achievementAmount);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void UpdateGems();

    bool _isViewInit = false;
    std::optional<User> _userData;
    platform::engine::Subscription _overview;
    platform::engine::Subscription _gems;
};

}  // namespace features::profile::Achievements
