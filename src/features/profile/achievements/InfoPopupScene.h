#pragma once
// InfoPopupScene: the detail popup "achievements/Scenes/InfoPopupScene" of one achievement
// (namespace features::profile::Achievements): its stages with their states, its rewards (the
// whole achievement's points and gems, then each stage's), its progress and how many players
// unlocked it ("achievementData" = the Achievement).
//
// Stage states: Done when the achievement is unlocked or the stage lies before the current
// one, Running at the current stage, Wait after it; the nested stage list scrolls to the last
// stage that is not waiting.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/profile/achievements/AchievementStageInfoIcon.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::profile::Achievements {

class AchievementDetailRewardIconView;
class AchievementIcon;

class InfoPopupScene : public core::scenes::SceneController {
public:
    using RewardRowBuilder =
        std::function<AchievementDetailRewardIconView&(platform::engine::Object& parent)>;
    using StageRowBuilder =
        std::function<AchievementStageInfoIcon&(platform::engine::Object& parent)>;
    using StageState = AchievementStageInfoIcon::StageState;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> titleText;
    platform::engine::Ref<platform::ui::ScrollRect> mainScroll;
    platform::engine::Ref<AchievementIcon> achievementIcon;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> unlocked;
    platform::engine::Ref<ui::LocalizedText> progressBarSubText;
    platform::engine::Ref<ui::LocalizedText> descInfoText;
    RewardRowBuilder rewardIconViewPrefab;
    platform::engine::Ref<platform::engine::Object> rewardList;
    StageRowBuilder stageInfoIconPrefab;
    platform::engine::Ref<platform::engine::Object> stagesList;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRectNested;

    static StageState StateOf(const Achievement& achievement, std::int32_t stage);
    // The text key under the bar by the finishing rate.
    static std::string PlayersKey(std::optional<std::int32_t> finishingRate);

    void AddRewardItem(const core::data::RewardHelper::Reward& reward, std::int32_t unlockStage);
    // The rows made, in order, as (stage state) and (reward, stage).
    const std::vector<StageState>& StageStates() const { return _states; }
    const std::vector<std::pair<std::string, std::int32_t>>& RewardRows() const { return _rewards; }
    // The index of the row the nested list scrolls to; none without one.
    std::optional<std::size_t> ScrollTarget() const { return _scrollTarget; }

protected:
    void Awake() override;
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void ResetList();
    void InitView();
    void UpdateView();

    AchievementPtr _achievementData;
    std::vector<StageState> _states;
    std::vector<std::pair<std::string, std::int32_t>> _rewards;
    std::optional<std::size_t> _scrollTarget;
};

}  // namespace features::profile::Achievements
