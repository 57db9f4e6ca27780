#pragma once
// TreasureQuest::GameBoard: the throw board of the dice board's game scene (namespace
// features::minigames::TreasureQuest): the roll button and the throw count.
//
//   RollDice   running with throws: the button goes off and "/dice/roll" is sent; it comes
//              back only with the next Open. Running without throws: the out-of-throws popup.
//              Any other status: gameNotRunning (the scene re-checks the treasure).
//
// Rules: main thread only.

#include <functional>

#include "features/minigames/treasurequest/ScenePanel.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::minigames::TreasureQuest {

class GameBoard : public ScenePanel {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> rollBtn;
    platform::engine::Ref<foundation::SkinableText> rollsAmountTxt;

    platform::engine::Event<> gameNotRunning;

    void Initialize() override;
    void UpdateView(Event& event) override;
    void ClearPanel() override;
    void Open(std::function<void()> completion) override;

    void RollDice();
    void OnTapBuyRolls();
    bool RollEnabled() const;

private:
    void AttachRoll();

    platform::engine::Subscription _rollClick;
};

}  // namespace features::minigames::TreasureQuest
