/*
 * Plays an animator state and reports its end through a completion. Play stores the completion and
 * starts the clip; the clip's named events come in through OnClipEvent, which leads to PlaySfx or
 * to Complete. Stop switches the object, the animator and the image off without running the
 * completion.
 */
#include "features/minigames/treasurequest/FrameByFrameAnim.h"

#include <utility>

#include "platform/device/animation/FrameAnimator.h"
#include "platform/engine/Object.h"

namespace features::minigames::TreasureQuest {

// The lookup is repeated until an animator is found; the clip events are subscribed in that same
// step, so later calls add no second handler.
platform::device::FrameAnimator* FrameByFrameAnim::Animator() {
    if (!_animator) {
        _animator = GetObject().GetComponent<platform::device::FrameAnimator>();
        if (auto* animator = _animator.Get()) {
            const platform::engine::Ref<FrameByFrameAnim> self(this);
            _clipEvents = animator->EventFired.SubscribeScoped([self](const std::string& name) {
                if (auto* step = self.Get()) {
                    step->OnClipEvent(name);
                }
            });
        }
    }
    return _animator.Get();
}

void FrameByFrameAnim::OnClipEvent(const std::string& function) {
    if (function == SfxEvent) {
        PlaySfx();
    } else if (function == CompletedEvent) {
        FireAnimCompletedEvent();
    }
}

void FrameByFrameAnim::Initialize() {
    Stop();
}

void FrameByFrameAnim::Play(std::function<void()> completion) {
    _callback = std::move(completion);
    GetObject().SetActive(true);
    if (auto* image = targetImage.Get()) {
        image->SetActive(true);
    }
    if (auto* animator = Animator()) {
        animator->SetEnabled(true);
        if (animator->Play(stateName)) {
            return;
        }
    }
    // A step without its clip would never end: it ends at once.
    Complete();
}

void FrameByFrameAnim::Stop() {
    GetObject().SetActive(false);
    if (auto* animator = Animator()) {
        animator->Stop();
        animator->SetEnabled(false);
    }
    if (auto* image = targetImage.Get()) {
        image->SetActive(false);
    }
}

void FrameByFrameAnim::Complete() {
    // The callback is taken out before it runs, so a second end event finds it empty and does not
    // run it twice.
    if (auto callback = std::exchange(_callback, {})) {
        callback();
    }
    Stop();
}

void FrameByFrameAnim::FireAnimCompletedEvent() {
    Complete();
}

}  // namespace features::minigames::TreasureQuest
