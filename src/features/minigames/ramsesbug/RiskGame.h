#pragma once
// RamsesBug::RiskGame: the game that stakes a share of the chip balance (namespace
// features::minigames::RamsesBug). Set-up shows the bet panel; ConfirmRiskBet sends the chosen
// bet and, once its prizes are in, shows them and asks for the bugs; the play button shows
// from MinRiskBugs placed bugs on.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstdint>
#include <optional>

#include "features/minigames/ramsesbug/Game.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::RamsesBug {

class RiskGame : public Game {
public:
    static constexpr double FadeSeconds = 0.5;

    // --- Set in the scene template
    platform::engine::Ref<platform::ui::CanvasGroup> prizeHolder;
    platform::engine::Ref<platform::ui::CanvasGroup> setBetPrompt;
    platform::engine::Ref<platform::ui::CanvasGroup> setBugPrompt;

    void Setup() override;
    void ConfirmRiskBet();
    void Play() override;
    void UpdatePrompt();
    // The last confirmed risk bet with its percentage and maximum win as the panel showed them.
    struct Confirmed {
        std::int64_t bet = 0;
        int percent = 0;
        std::int64_t maxWin = 0;
    };
    const std::optional<Confirmed>& ConfirmedBet() const { return _confirmedBet; }

protected:
    void WakeStep() override;
    void OnGameFinished() override;

private:
    void OnBetConfirmed(const Confirmed& confirmed);

    platform::engine::Subscription _barUpdated;
    std::optional<Confirmed> _confirmedBet;
};

}  // namespace features::minigames::RamsesBug
