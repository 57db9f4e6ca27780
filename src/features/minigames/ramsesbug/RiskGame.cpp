/*
 * Leads a risk round from the bet to the win overlay. Setup puts the scene into the risk skin and
 * changes the music; ConfirmRiskBet sends the bet, and only a response leads on to OnBetConfirmed,
 * which replaces the bet prompt with the bug prompt and grows the bug bar. The bar's updates drive
 * the play button through UpdatePrompt, Play sends the round, and OnGameFinished passes the amount
 * to the overlay.
 */
#include "features/minigames/ramsesbug/RiskGame.h"

#include <memory>

#include "features/minigames/ramsesbug/BugBar.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugRequests.h"
#include "features/minigames/ramsesbug/RamsesBugScene.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "features/minigames/ramsesbug/WinOverlay.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RamsesBug {

void RiskGame::WakeStep() {
    Game::WakeStep();
    if (auto* bar = bugBar.Get()) {
        const platform::engine::Ref<RiskGame> self(this);
        // The callback goes through a Ref and tests it, so an update that finds the game gone does
        // nothing.
        _barUpdated = bar->Updated.SubscribeScoped([self] {
            if (auto* game = self.Get()) {
                game->UpdatePrompt();
            }
        });
    }
}

void RiskGame::UpdatePrompt() {
    const auto* event = Event::Instance();
    const auto* bar = bugBar.Get();
    // A missing bar counts as 0 bugs, and a missing event hides the button whatever the count. If
    // MinRiskBugs is 3, two placed bugs keep it hidden and the third shows it.
    const int placed = bar ? static_cast<int>(bar->PlacedCount()) : 0;
    if (auto* button = playButton.Get()) {
        button->GetObject().SetActive(event && placed >= event->MinRiskBugs());
    }
}

void RiskGame::Setup() {
    Game::Setup();
    if (auto* shown = scene.Get()) {
        shown->SetAppearance(RamsesBugScene::Skin::Risk);
    }
    if (auto* animation = settingsAnimations.Get()) {
        animation->PlayById("entry");
    }
    WallUi::FadeOutTrack(jukebox, "Ramses Intro", 1.0);
    WallUi::PlayTrack(jukebox, "Risk Countdown");
}

void RiskGame::ConfirmRiskBet() {
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const std::int64_t bet = event->RiskBetAmount();
    // All three figures come from one reading of the bet before the request leaves, so moving the
    // step while it is under way does not change what is recorded. The braces fill Confirmed by
    // position: bet, percent, maxWin.
    const Confirmed confirmed{bet, event->BetStepFromBetAmount(bet),
                              event->MaxWinAmountFromBetAmount(bet)};
    const platform::engine::Ref<RiskGame> self(this);
    std::make_shared<SetRiskBetRequest>(confirmed.percent, bet)
        ->Request([self, confirmed](const auto& response) {
            // An empty response leaves the previous _confirmedBet and both prompts as they are.
            if (auto* game = self.Get(); game && response) {
                game->OnBetConfirmed(confirmed);
            }
        });
}

void RiskGame::OnBetConfirmed(const Confirmed& confirmed) {
    _confirmedBet = confirmed;
    if (const auto* event = Event::Instance()) {
        SetupPrizes(event->RiskPrizes());
    }
    WallUi::FadeGroup(prizeHolder.Get(), 1, FadeSeconds);
    if (auto* animation = settingsAnimations.Get()) {
        animation->PlayById("moveDown");
    }
    if (auto* prompt = setBetPrompt.Get()) {
        WallUi::FadeGroup(prompt, 0, FadeSeconds);
        // Fading the alpha does not end touch blocking, so the faded panel would still catch taps
        // without this.
        prompt->SetBlocksRaycasts(false);
    }
    if (auto* prompt = setBugPrompt.Get()) {
        // The object is activated before its fade, since an inactive one would not be drawn at any
        // alpha.
        prompt->GetObject().SetActive(true);
        WallUi::FadeGroup(prompt, 1, FadeSeconds);
    }
    if (auto* bar = bugBar.Get()) {
        bar->Grow(nullptr);
    }
    // Brings the play button up to date now, without waiting for the bar's next Updated.
    UpdatePrompt();
}

void RiskGame::Play() {
    if (auto* animation = settingsAnimations.Get()) {
        animation->PlayBackwards();
    }
    ShrinkAndSend<PlayRiskRequest>();
    WallUi::FadeOutTrack(jukebox, "Risk Countdown", 1.0);
}

void RiskGame::OnGameFinished() {
    if (auto* overlay = winOverlay.Get()) {
        overlay->ShowWin(WinAmount);
    }
}

}  // namespace features::minigames::RamsesBug
