#include "features/bonuses/dailyloginbonusv2/AnimationManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "ui/effects/FountainAnimation.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

void Show(platform::device::SkeletonAnimation* animation, bool shown) {
    if (animation) {
        animation->GetObject().SetActive(shown);
    }
}

void Show(ui::FountainAnimation* fountain, bool shown) {
    if (fountain) {
        fountain->GetObject().SetActive(shown);
    }
}

bool IsChips(const CalendarEntry& card) {
    std::string type = card.Reward().Reward.Type;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "chips";
}

std::string Language() {
    const auto locale = foundation::AssetManager::Locale();
    return locale ? locale->TwoLetterIsoLanguageName() : std::string("en");
}

}  // namespace

void AnimationManager::Initialize(CalendarEntry* card) {
    Show(collectAnimation, false);
    Show(rewardAnimation, false);
    Show(chipsRewardAnimation, false);
    _card = card;
    _isInitialized = card != nullptr;
    _particlePicture.clear();
    if (_isInitialized && !IsChips(*card)) {
        _particlePicture = card->RewardAddress();
    }
}

void AnimationManager::PlayIntroAnimation() {
    if (!_isInitialized) {
        foundation::Log::Warning(
            "Cannot play intro animation, AnimationManager is not initialized.",
            DailyBonusLogChannel);
        return;
    }
    Show(introAnimation, true);
    Show(collectAnimation, false);
    if (!introAnimation) {
        return;
    }
    auto* entry = introAnimation->SetAnimation(0, "animation_" + Language(), false);
    if (!entry) {
        return;
    }
    const platform::engine::Ref<AnimationManager> self(*this);
    entry->Completed.Subscribe([self](platform::device::TrackEntry&) {
        if (auto* manager = self.Get()) {
            Show(manager->introAnimation, false);
            Show(manager->collectAnimation, false);
        }
    });
}

void AnimationManager::PlayCollectAnimation() {
    if (!_isInitialized) {
        foundation::Log::Warning(
            "Cannot play collect animation, AnimationManager is not initialized.",
            DailyBonusLogChannel);
        return;
    }
    Show(introAnimation, false);
    Show(collectAnimation, true);
    auto* card = _card.Get();
    auto* fountain = card && IsChips(*card) ? chipsRewardAnimation : rewardAnimation;
    if (fountain) {
        Show(fountain, true);
        fountain->ResetAnimator();
        fountain->Play();
    }
    auto* entry =
        collectAnimation ? collectAnimation->SetAnimation(0, "animation", false) : nullptr;
    if (!entry) {
        OnCollectAnimationFinished.Raise();
        return;
    }
    const platform::engine::Ref<AnimationManager> self(*this);
    entry->Completed.Subscribe([self](platform::device::TrackEntry&) {
        if (auto* manager = self.Get()) {
            Show(manager->collectAnimation, false);
            manager->OnCollectAnimationFinished.Raise();
        }
    });
}

}  // namespace features::bonuses::DailyLoginBonusV2
