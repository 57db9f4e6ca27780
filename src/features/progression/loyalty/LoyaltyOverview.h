#pragma once
// LoyaltyOverview: the card carousel of the overview (namespace
// features::progression::Loyalty). The current card is in colour, the others grey, and the
// description reads "loyalty.infoview_card<index>". While shown it moves on every
// autoSwitchPause seconds; ActivateCard stops that until it is shown again, which restarts at
// card 0.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class Graphic;
}
namespace ui {
class LocalizedText;
}

namespace features::progression::Loyalty {

class LoyaltyOverview : public platform::engine::Component {
public:
    // --- Set in the scene
    double autoSwitchPause = 5;
    ui::LocalizedText* description = nullptr;
    std::vector<platform::ui::Graphic*> cards;

    int CurrentCard() const { return _currentCard; }
    void SetCurrentCard(int index);
    void ActivateCard(int index);
    void NextCard();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Routine AutoSwitch();

    int _currentCard = 0;
    platform::engine::RoutineHandle _autoSwitch;
};

}  // namespace features::progression::Loyalty
