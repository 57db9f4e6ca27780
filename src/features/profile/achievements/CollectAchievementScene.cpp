/*
 * Fills the collect popup from its scene parameter and, on confirmation, passes the same
 * achievement on to the controller. Initialize stores it in _achievementData, which
 * CollectAchievement reads later. Without an achievement the popup shows no rewards and requests
 * nothing, but both delayed effects still run and confirming still closes it.
 */
#include "features/profile/achievements/CollectAchievementScene.h"

#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Scrollbar.h"
#include "ui/RewardSpawner.h"

namespace features::profile::Achievements {

void CollectAchievementScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Starts from null, the value that the check below and CollectAchievement take as no
    // achievement.
    _achievementData = nullptr;
    foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::AchievementDataKey,
                                                _achievementData);
    if (_achievementData) {
        if (auto* icon = achievementIcon.Get()) {
            icon->SetAchievementData(_achievementData);
        }
        for (const auto& reward : _achievementData->OpenRewards()) {
            foundation::Log::Print("rewardData:" + reward.Name(), LogChannelName);
            if (auto* spawner = rewardSpawner.Get()) {
                spawner->SpawnReward(&reward);
            }
        }
    }
    // The delayed actions hold this Ref and ask it again when they run, so a popup destroyed
    // before EffectDelay has passed is skipped.
    const platform::engine::Ref<CollectAchievementScene> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* popup = self.Get();
            if (auto* icon = popup ? popup->achievementIcon.Get() : nullptr) {
                icon->PlayShineEffect();
            }
        },
        EffectDelay);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* popup = self.Get();
            if (auto* bar = popup ? popup->scrollbar.Get() : nullptr) {
                bar->SetValue(0);
            }
        },
        EffectDelay);
}

void CollectAchievementScene::OnCollect() {
    // Once closing has begun a further press is dropped, so it cannot request the same rewards
    // twice.
    if (IsClosing()) {
        return;
    }
    CollectAchievement();
    CloseSceneWithoutHistory();
}

void CollectAchievementScene::CollectAchievement() {
    if (!_achievementData) {
        return;
    }
    if (auto* controller = AchievementsUi::Controller()) {
        controller->RequestUserRewardsCollect(*_achievementData);
    }
}

}  // namespace features::profile::Achievements
