/*
 * Keeps the normal game's counter and play button in step with the bugs on the bar, and starts the
 * round. The event's and the bar's Updated both lead to UpdatePrompt, which reads the two counts
 * afresh, so it does not matter which signal came or in what order. Play sets _played, after which
 * UpdatePrompt leaves the board alone.
 */
#include "features/minigames/ramsesbug/NormalGame.h"

#include <string>

#include "features/minigames/ramsesbug/BugBar.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugRequests.h"
#include "features/minigames/ramsesbug/RamsesBugScene.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "features/minigames/ramsesbug/WinOverlay.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RamsesBug {

void NormalGame::WakeStep() {
    Game::WakeStep();
    // The handlers capture a Ref and resolve it on each signal, so one that arrives after the
    // component is gone does nothing.
    const platform::engine::Ref<NormalGame> self(this);
    if (auto* event = Event::Instance()) {
        _eventUpdated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* game = self.Get()) {
                game->UpdatePrompt();
            }
        });
    }
    if (auto* bar = bugBar.Get()) {
        _barUpdated = bar->Updated.SubscribeScoped([self] {
            if (auto* game = self.Get()) {
                game->UpdatePrompt();
            }
        });
    }
    // Shows the present counts at once; otherwise the template's text would stand until the first
    // signal.
    UpdatePrompt();
}

void NormalGame::UpdatePrompt() {
    if (_played) {
        return;  // the bugs are spent: the push that says so leaves the board as it was played
    }
    const auto* event = Event::Instance();
    const auto* bar = bugBar.Get();
    // A missing event or bar counts as 0. With 3 collected and 1 placed the counter reads 2 and
    // the button is hidden; placing the other two gives 0, shows the button and fades the counter
    // out.
    const int c = event ? event->BugsCollected() : 0;
    const int p = bar ? static_cast<int>(bar->PlacedCount()) : 0;
    if (auto* left = bugsLeft.Get()) {
        left->SetText(std::to_string(c - p));
    }
    if (auto* button = playButton.Get()) {
        button->GetObject().SetActive(p == c);
    }
    WallUi::FadeGroup(bugCounter.Get(), p == c ? 0 : 1, CounterFadeSeconds);
}

void NormalGame::Setup() {
    Game::Setup();
    if (auto* shown = scene.Get()) {
        shown->SetAppearance(RamsesBugScene::Skin::Normal);
    }
    if (const auto* event = Event::Instance()) {
        SetupPrizes(event->Prizes());
    }
    if (auto* animation = settingsAnimations.Get()) {
        animation->PlayForward();
    }
    if (auto* bar = bugBar.Get()) {
        bar->Grow(nullptr);
    }
}

void NormalGame::Play() {
    // Set before the request goes out, so an Updated raised during sending already finds the
    // prompt frozen.
    _played = true;
    if (auto* animation = settingsAnimations.Get()) {
        animation->PlayBackwards();
    }
    ShrinkAndSend<PlayNormalRequest>();
    WallUi::FadeOutTrack(jukebox, "Ramses Intro", 1.0);
}

void NormalGame::OnGameFinished() {
    if (auto* overlay = winOverlay.Get()) {
        overlay->ShowWin(WinAmount);
    }
}

}  // namespace features::minigames::RamsesBug
