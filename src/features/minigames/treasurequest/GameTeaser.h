#pragma once
// TreasureQuest::GameTeaser: the dice board's view beside a running slot game (namespace
// features::minigames::TreasureQuest): the throws, the progress bar (Progress / 100) and the
// shaking cup. Its button opens the game scene once a fresh "/get" has answered.
//
// Rules: main thread only. Follows the event's Updated while enabled.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class ProgressBar;
}

namespace features::minigames::TreasureQuest {

class DiceCup;
class Event;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    static constexpr const char* NoDataWarning = "Event [Treasure Quest] Data is null !";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> throwAmountTxt;
    platform::engine::Ref<ui::ProgressBar> progression;
    platform::engine::Ref<DiceCup> diceCup;

    void OnEventUpdated(Event& event);
    void UpdateProgress(double progress);
    void ToEvent();
    void OnTapInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::TreasureQuest
