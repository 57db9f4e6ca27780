/*
 * Fills the detail popup of one achievement from the scene parameter. Initialize stores the
 * achievement, then InitView rebuilds the stage and reward rows and the texts, and UpdateView sets
 * the progress part and the icon. InitView also records the rows it made and the stage to scroll
 * to, which its delayed actions read some frames later. Those actions follow a fixed frame order,
 * because the rows must be laid out before a scroll position makes sense.
 */
#include "features/profile/achievements/InfoPopupScene.h"

#include <string>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementDetailRewardIconView.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

namespace {

using foundation::ExtensionMethods::DelayActionByFrame;
// Larger than the 2 and 3 frames used in InitView, so the stage list is marked for rebuild well
// before its own scroll position is set.
constexpr int StageScrollFrames = 15;

// Wraps an achievement-wide total as a reward so that it can share the row code of the stage
// rewards. The type doubles as the slug, and the amount becomes text: 250 gives "250".
SerializedReward TotalReward(std::string_view type, std::int64_t amount) {
    SerializedReward reward;
    reward.Slug = std::string(type);
    reward.Type = std::string(type);
    reward.Amount = std::to_string(amount);
    return reward;
}

void Rebuild(platform::engine::Object* object) {
    if (object) {
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(*object));
    }
}

}  // namespace

// Being unlocked wins over the stage numbers and makes every stage Done. Otherwise, with the
// achievement at stage 3, stage 2 is Done, 3 is Running and 4 is Wait.
InfoPopupScene::StageState InfoPopupScene::StateOf(const Achievement& achievement,
                                                   std::int32_t stage) {
    if (achievement.IsUnlocked() || stage < achievement.Stage) {
        return StageState::Done;
    }
    return stage == achievement.Stage ? StageState::Running : StageState::Wait;
}

// Only a rate above 1 takes the plural key; a missing rate, 0 and 1 all take the singular one.
std::string InfoPopupScene::PlayersKey(std::optional<std::int32_t> finishingRate) {
    return finishingRate && *finishingRate > 1 ? "achievements.details_unlock_players_plu"
                                               : "achievements.details_unlock_players_sin";
}

void InfoPopupScene::Awake() {
    ResetList();
}

void InfoPopupScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Cleared first so that a lookup which sets nothing leaves null, not the achievement of an
    // earlier call. InitView then only empties the lists, and UpdateView returns at once.
    _achievementData = nullptr;
    foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::AchievementDataKey,
                                                _achievementData);
    InitView();
    UpdateView();
}

// Rows and their records are dropped together, since the records describe the rows by position. A
// scroll target left behind could point at a row that no longer exists.
void InfoPopupScene::ResetList() {
    for (auto* list : {stagesList.Get(), rewardList.Get()}) {
        if (list) {
            AchievementsUi::DestroyChildren(*list);
        }
    }
    _states.clear();
    _rewards.clear();
    _scrollTarget.reset();
}

void InfoPopupScene::AddRewardItem(const core::data::RewardHelper::Reward& reward,
                                   std::int32_t unlockStage) {
    // Recorded even if the list or the builder is unset, so RewardRows can hold entries that have
    // no visible row.
    _rewards.emplace_back(reward.Key(), unlockStage);
    if (auto* list = rewardList.Get(); list && rewardIconViewPrefab) {
        rewardIconViewPrefab(*list).SetReward(reward, unlockStage);
    }
}

void InfoPopupScene::InitView() {
    ResetList();
    if (!_achievementData) {
        return;
    }
    const auto& achievement = *_achievementData;
    // An unlocked achievement counts as 100 percent whatever its progress says. The same figure
    // goes to every stage row.
    const float percent = achievement.IsUnlocked() ? 100.0f : achievement.ProgressPercent();
    if (achievement.Stages) {
        for (const auto& stage : *achievement.Stages) {
            const StageState state = StateOf(achievement, stage.Stage);
            if (auto* list = stagesList.Get(); list && stageInfoIconPrefab) {
                stageInfoIconPrefab(*list).InitData(stage, percent, achievement.Progress, state,
                                                    achievement.AchievementSlug,
                                                    achievement.GameSlug);
            }
            // Runs before the push, so the size is this row's index. Done, Running, Wait ends with
            // target 1; if every stage waits, there is no target and no scroll.
            if (state != StageState::Wait) {
                _scrollTarget = _states.size();
            }
            _states.push_back(state);
        }
    }
    using core::data::RewardHelper::ToReward;
    // The totals come ahead of the stage rewards and carry stage 0, as they belong to no single
    // stage. A total of zero gets no row.
    if (achievement.PointsTotal != 0) {
        AddRewardItem(ToReward(TotalReward(PointsRewardType, achievement.PointsTotal)), 0);
    }
    if (achievement.GemsTotal != 0) {
        AddRewardItem(ToReward(TotalReward(GemsRewardType, achievement.GemsTotal)), 0);
    }
    if (achievement.Stages) {
        for (const auto& stage : *achievement.Stages) {
            for (const auto& reward : stage.Rewards) {
                AddRewardItem(ToReward(reward), stage.Stage);
            }
        }
    }
    if (auto* title = titleText.Get()) {
        title->SetTranslationSlug(AchievementTextKey(achievement.AchievementSlug, "name"));
    }
    if (auto* desc = descInfoText.Get()) {
        desc->SetTranslationSlug(AchievementTextKey(achievement.AchievementSlug, "desc"));
        const std::string stageKey = AchievementTextKey(achievement.AchievementSlug, "stage");
        const std::string stageText = AchievementsUi::Translate(stageKey);
        // A result equal to its own key counts as no translation, so the raw key is never put into
        // the description.
        if (!stageText.empty() && stageText != stageKey) {
            desc->AddReplacement("specialWinName", stageText);
        }
        if (!achievement.GameSlug.empty()) {
            if (const auto game = core::l10n::CoreExtensionMethods::ToGame(achievement.GameSlug)) {
                desc->AddReplacement("slotname", game->Name());
            }
        }
    }
    const platform::engine::Ref<InfoPopupScene> self(this);
    DelayActionByFrame(*this, [self] {
        if (auto* popup = self.Get()) {
            Rebuild(&popup->GetObject());
        }
    });
    // Registered before the list rebuild below but due after it, at 3 frames against 2, so the
    // popup goes to the top once both lists have been marked.
    DelayActionByFrame(
        *this,
        [self] {
            auto* popup = self.Get();
            if (auto* scroll = popup ? popup->mainScroll.Get() : nullptr) {
                scroll->SetVerticalNormalizedPosition(1);
            }
        },
        3);
    DelayActionByFrame(
        *this,
        [self] {
            if (auto* popup = self.Get()) {
                Rebuild(popup->rewardList.Get());
                Rebuild(popup->stagesList.Get());
            }
        },
        2);
    if (_scrollTarget) {
        DelayActionByFrame(
            *this,
            [self] {
                auto* popup = self.Get();
                auto* scroll = popup ? popup->scrollRectNested.Get() : nullptr;
                // The target is tested again because the lists may have been reset during the
                // wait. Fewer than two rows leave nothing to scroll and would make the divisor
                // below zero.
                if (!scroll || !popup->_scrollTarget || popup->_states.size() < 2) {
                    return;
                }
                // Maps the row index to a position that runs from 1 at the first row to 0 at the
                // last. Target 1 of 5 rows gives 1 - 1/4 = 0.75.
                scroll->SetVerticalNormalizedPosition(
                    1.0 - static_cast<double>(*popup->_scrollTarget) /
                              static_cast<double>(popup->_states.size() - 1));
            },
            StageScrollFrames);
    }
}

void InfoPopupScene::UpdateView() {
    if (!_achievementData) {
        return;
    }
    const auto& achievement = *_achievementData;
    const bool done = achievement.IsUnlocked();
    if (auto* label = unlocked.Get()) {
        label->SetActive(done);
    }
    if (auto* bar = progressBar.Get()) {
        bar->GetObject().SetActive(!done);
        // A goal of 0 shows an empty bar instead of dividing by zero. Progress 30 of goal 120
        // gives 0.25.
        bar->SetProgress(achievement.Goal == 0 ? 0.0f
                                               : static_cast<float>(achievement.Progress) /
                                                     static_cast<float>(achievement.Goal));
    }
    if (auto* icon = achievementIcon.Get()) {
        icon->SetAchievementData(_achievementData);
    }
    if (auto* text = progressBarSubText.Get()) {
        text->SetTranslationSlug(PlayersKey(achievement.FinishingRate));
        // Without a finishing rate the amount is replaced by an empty text, together with the
        // singular key chosen above.
        text->SetReplacements(
            "amount", achievement.FinishingRate ? std::to_string(*achievement.FinishingRate) : "",
            "", "");
    }
}

}  // namespace features::profile::Achievements
