#pragma once
// AnimationManager: the second daily login bonus's intro and collection animations (namespace
// features::bonuses::DailyLoginBonusV2), two skeletal animations of the main scene.
//
//   manager.Initialize(collectableCard);   // none: stays uninitialised, plays nothing
//   manager.PlayIntroAnimation();          // "animation_<language>", once
//   manager.PlayCollectAnimation();        // "animation", once; then OnCollectAnimationFinished
//                                          // with the chips or the reward fountain
//
// Rules: main thread only. Without a card both plays only warn.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}

namespace ui {
class FountainAnimation;
}

namespace features::bonuses::DailyLoginBonusV2 {

class CalendarEntry;

class AnimationManager : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::device::SkeletonAnimation* introAnimation = nullptr;
    platform::device::SkeletonAnimation* collectAnimation = nullptr;
    // The fountain of a chips reward, and of any other.
    ui::FountainAnimation* rewardAnimation = nullptr;
    ui::FountainAnimation* chipsRewardAnimation = nullptr;

    platform::engine::Event<> OnCollectAnimationFinished;

    void Initialize(CalendarEntry* card);
    void PlayIntroAnimation();
    void PlayCollectAnimation();

    bool IsInitialized() const { return _isInitialized; }
    // The picture the reward fountain's particles show: the card's reward unless it is chips.
    const std::string& ParticlePicture() const { return _particlePicture; }

private:
    std::string _particlePicture;
    platform::engine::Ref<CalendarEntry> _card;
    bool _isInitialized = false;
};

}  // namespace features::bonuses::DailyLoginBonusV2
