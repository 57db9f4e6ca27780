#pragma once
// TreasureQuest::FrameByFrameAnim: a step of the throw animation that plays one state of the
// frame animator on its object (namespace features::minigames::TreasureQuest). The clip calls
// back by name: "PlaySfx" (the step's sound) and "FireAnimCompletedEvent" (its end: the
// completion runs, then the step stops).
//
// Rules: main thread only. The animator is on the step's own object.

#include <functional>
#include <string>

#include "features/minigames/treasurequest/IAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class FrameAnimator;
}

namespace features::minigames::TreasureQuest {

class FrameByFrameAnim : public platform::engine::Component, public IAnimation {
public:
    static constexpr const char* SfxEvent = "PlaySfx";
    static constexpr const char* CompletedEvent = "FireAnimCompletedEvent";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> targetImage;
    std::string stateName;

    void Initialize() override;
    void Play(std::function<void()> completion) override;
    void Stop() override;
    virtual void FireAnimCompletedEvent();
    virtual void PlaySfx() {}

protected:
    platform::device::FrameAnimator* Animator();
    // The completion, then Stop.
    void Complete();

private:
    void OnClipEvent(const std::string& function);

    platform::engine::Ref<platform::device::FrameAnimator> _animator;
    platform::engine::Subscription _clipEvents;
    std::function<void()> _callback;
};

}  // namespace features::minigames::TreasureQuest
