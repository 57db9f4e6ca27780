#pragma once
// AnimationManager: the second daily login bonus's intro and collection animations (namespace
// features::bonuses::DailyLoginBonusV2), two skeletal animations of the main scene.
//
//   manager.Initialize(collectableCard);   // none: stays uninitialised, plays nothing
//   manager.PlayIntroAnimation();          // "animation_<language>", once
//   manager.PlayCollectAnimation();        // "animation", once; then OnCollectAnimationFinished
//
// Rules: main thread only. Without a card both plays only warn.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}

namespace features::bonuses::DailyLoginBonusV2 {

class CalendarEntry;

class AnimationManager : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::device::SkeletonAnimation* introAnimation = nullptr;
    platform::device::SkeletonAnimation* collectAnimation = nullptr;

    platform::engine::Event<> OnCollectAnimationFinished;

    void Initialize(CalendarEntry* card);
    void PlayIntroAnimation();
    void PlayCollectAnimation();

    bool IsInitialized() const { return _isInitialized; }

private:
    platform::engine::Ref<CalendarEntry> _card;
    bool _isInitialized = false;
};

}  // namespace features::bonuses::DailyLoginBonusV2
