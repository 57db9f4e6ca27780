/*
 * Plays a calendar's intro and collect animations, showing one object at a time and hiding it when
 * its track completes. Initialize must be given a card first; until then both play methods only
 * log a warning. The end of the collect animation is announced through OnCollectAnimationFinished,
 * while the intro ends silently.
 */
#include "features/bonuses/dailyloginbonusv2/AnimationManager.h"

#include <string>

#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

void Show(platform::device::SkeletonAnimation* animation, bool shown) {
    if (animation) {
        animation->GetObject().SetActive(shown);
    }
}

// Picks the language part of the intro's name: a German locale gives "animation_de", and no locale
// falls back to "animation_en".
std::string Language() {
    const auto locale = foundation::AssetManager::Locale();
    return locale ? locale->TwoLetterIsoLanguageName() : std::string("en");
}

}  // namespace

void AnimationManager::Initialize(CalendarEntry* card) {
    Show(collectAnimation, false);
    _card = card;
    // Passing null makes the manager uninitialized again, so later play calls are refused.
    _isInitialized = card != nullptr;
}

void AnimationManager::PlayIntroAnimation() {
    if (!_isInitialized) {
        foundation::Log::Warning(
            "Cannot play intro animation, AnimationManager is not initialized.",
            DailyBonusLogChannel);
        return;
    }
    // The object is activated before its track is set, and the collect animation is hidden so that
    // the two never overlap.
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
    // Completion comes later, when the manager may be gone, hence the Ref instead of a plain this.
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
    auto* entry =
        collectAnimation ? collectAnimation->SetAnimation(0, "animation", false) : nullptr;
    if (!entry) {
        // With no animation object or no track, nothing would ever complete, so the event is
        // raised at once and listeners waiting for the end can go on. The uninitialized case above
        // returns without raising it.
        OnCollectAnimationFinished.Raise();
        return;
    }
    const platform::engine::Ref<AnimationManager> self(*this);
    entry->Completed.Subscribe([self](platform::device::TrackEntry&) {
        if (auto* manager = self.Get()) {
            // Hidden before the event, so listeners already find the animation gone.
            Show(manager->collectAnimation, false);
            manager->OnCollectAnimationFinished.Raise();
        }
    });
}

}  // namespace features::bonuses::DailyLoginBonusV2
