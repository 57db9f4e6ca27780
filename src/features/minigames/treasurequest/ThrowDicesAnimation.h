#pragma once
// TreasureQuest::ThrowDicesAnimation: the dice leave the cup (namespace
// features::minigames::TreasureQuest). At the clip's end the next step starts at once while
// this one fades out after fadeDelay in fadeDuration seconds.
//
// Rules: main thread only.

#include "features/minigames/treasurequest/FrameByFrameAnim.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::TreasureQuest {

class ThrowDicesAnimation : public FrameByFrameAnim {
public:
    // --- Set in the scene
    double fadeDuration = 0.3;
    double fadeDelay = 0.2;

    void Play(std::function<void()> completion) override;
    void PlaySfx() override;
    void FireAnimCompletedEvent() override;

private:
    platform::ui::CanvasGroup& Group();

    platform::engine::Ref<platform::ui::CanvasGroup> _group;
};

}  // namespace features::minigames::TreasureQuest
