#pragma once
// RamsesBug::RiskSettings: the risk bet panel (namespace features::minigames::RamsesBug). It
// shows the event's RiskBetAmount and its maximum win as plain chips; minus and plus move the
// step (the event clamps it to 0..4) and are disabled at the ends.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::minigames::RamsesBug {

class RiskSettings : public platform::engine::Component {
public:
    static constexpr std::string_view BtnActive = "ramsesbug/game_risk/btn_active";
    static constexpr std::string_view BtnDisabled = "ramsesbug/game_risk/btn_disabled";

    // --- Set in the scene template
    platform::engine::Ref<ui::DefaultButton> minus;
    platform::engine::Ref<ui::DefaultButton> plus;
    platform::engine::Ref<foundation::SkinableText> betAmount;
    platform::engine::Ref<foundation::SkinableText> maxWinning;

    void IncreaseRiskBet();
    void DecreaseRiskBet();
    void Show();

protected:
    void Awake() override;

private:
    void MoveStep(int by);
};

}  // namespace features::minigames::RamsesBug
