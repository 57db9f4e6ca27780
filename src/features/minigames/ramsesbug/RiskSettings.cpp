/*
 * Redraws the risk bet panel from the event after each step change. The step lives in the event
 * and not here, so MoveStep writes it there and Show reads back the amount, the maximum win and
 * the step.
 */
#include "features/minigames/ramsesbug/RiskSettings.h"

#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "foundation/assets/SkinableText.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RamsesBug {

void RiskSettings::Awake() {
    Show();
}

void RiskSettings::IncreaseRiskBet() {
    MoveStep(1);
}

void RiskSettings::DecreaseRiskBet() {
    MoveStep(-1);
}

void RiskSettings::MoveStep(int by) {
    if (auto* event = Event::Instance()) {
        // The raw sum is passed on, -1 when going down from step 0; Show then displays whatever
        // step the event kept.
        event->SetRiskBetStep(event->RiskBetStep() + by);
    }
    Show();
}

void RiskSettings::Show() {
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const auto bet = event->RiskBetAmount();
    if (auto* label = betAmount.Get()) {
        label->SetText(WallUi::PlainChips(bet));
    }
    if (auto* label = maxWinning.Get()) {
        label->SetText(WallUi::PlainChips(event->MaxWinAmountFromBetAmount(bet)));
    }
    const int step = event->RiskBetStep();
    if (auto* button = minus.Get()) {
        button->SetDisabled(step == 0);
    }
    if (auto* button = plus.Get()) {
        // Steps count from 0, so with five steps the last is 4, where 4 + 1 == 5 disables plus.
        button->SetDisabled(step + 1 == Event::RiskBetStepsTotal);
    }
}

}  // namespace features::minigames::RamsesBug
