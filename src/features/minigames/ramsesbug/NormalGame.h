#pragma once
// RamsesBug::NormalGame: the game that spends the collected bugs (namespace
// features::minigames::RamsesBug). With p placed and c collected the counter shows c - p and
// fades out when p = c; only then the play button shows. Follows the event's and the bar's
// Updated from its wake until Play.
//
// Rules: main thread only. The fields are set by the scene template.

#include "features/minigames/ramsesbug/Game.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::RamsesBug {

class NormalGame : public Game {
public:
    static constexpr double CounterFadeSeconds = 0.2;

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> bugsLeft;
    platform::engine::Ref<platform::ui::CanvasGroup> bugCounter;

    void Setup() override;
    void Play() override;
    void UpdatePrompt();

protected:
    void WakeStep() override;
    void OnGameFinished() override;

private:
    platform::engine::Subscription _eventUpdated;
    platform::engine::Subscription _barUpdated;
    bool _played = false;
};

}  // namespace features::minigames::RamsesBug
