/*
 * Plays the throw clip and then fades the step out while the sequence already goes on. Play resets
 * the fade, and FireAnimCompletedEvent reports the end before it starts the fade, whose own end
 * calls Stop.
 */
#include "features/minigames/treasurequest/ThrowDicesAnimation.h"

#include <utility>

#include "features/minigames/treasurequest/AudioController.h"
#include "features/minigames/treasurequest/BoardTweens.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::minigames::TreasureQuest {

// Adds a canvas group if the object has none, so the scene need not supply it.
platform::ui::CanvasGroup& ThrowDicesAnimation::Group() {
    if (!_group) {
        auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        _group = group ? group : &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    return *_group.Get();
}

void ThrowDicesAnimation::Play(std::function<void()> completion) {
    // A fade left from the last throw would dim this one and then stop it.
    platform::tween::Tweens::Kill(Group());
    Group().SetAlpha(1);
    FrameByFrameAnim::Play(std::move(completion));
}

void ThrowDicesAnimation::PlaySfx() {
    AudioController::Play(SfxNames::dice_throw);
}

void ThrowDicesAnimation::FireAnimCompletedEvent() {
    // Reported first, so the next step does not wait for the fade: 0.2 delay plus 0.3 seconds by
    // default.
    Complete();
    // Complete hid the step; it stays seen while it fades.
    GetObject().SetActive(true);
    const platform::engine::Ref<ThrowDicesAnimation> self(this);
    FadeGroup(Group(), 0, fadeDuration).SetDelay(fadeDelay).OnComplete([self] {
        if (auto* step = self.Get()) {
            step->Stop();
        }
    });
}

}  // namespace features::minigames::TreasureQuest
