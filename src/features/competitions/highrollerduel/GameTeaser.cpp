/*
 * Turns the duel service's status callbacks into what the player sees: bet, paid and preparing
 * views, the intro, the race and the result. ConnectService hooks the handlers up, and most of
 * them first call ClearGame and then bring up their view. The race begins in GameStarted, reached
 * from the track, from a running status or after the preparing time. _roundStatus remembers a
 * finished round, so that the status after it can be told apart as a loss, while _isNewGame
 * decides whether the intro plays. Describe reports each step through the event's ViewShown.
 */
#include "features/competitions/highrollerduel/GameTeaser.h"

#include "features/competitions/highrollerduel/BetView.h"
#include "features/competitions/highrollerduel/ChipsStack.h"
#include "features/competitions/highrollerduel/GameIntro.h"
#include "features/competitions/highrollerduel/GameTimer.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/HighrollerDuelLogChannel.h"
#include "features/competitions/highrollerduel/LoseScene.h"
#include "features/competitions/highrollerduel/PaidView.h"
#include "features/competitions/highrollerduel/RaceTrack.h"
#include "features/competitions/highrollerduel/SceneEffects.h"
#include "features/competitions/highrollerduel/TeaserHeader.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::HighrollerDuel {

namespace {

namespace ExtensionMethods = foundation::ExtensionMethods;
using platform::engine::Ref;

// Null while no event is running, so callers must check it.
Service::Service* LiveService() {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

void Print(const std::string& line) {
    foundation::Log::Print(line, LogChannelName);
}

}  // namespace

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    _roundStatus = RoundStatus::None;
    if (auto* intro = gameIntro.Get()) {
        intro->Clear();
    }
    if (auto* top = header.Get()) {
        top->Clear();
    }
    const Ref<GameTeaser> self(*this);
    if (auto* track = raceTrack.Get()) {
        track->Initialize();
        // Held in a member, since the race can be announced again and the subscription has to end
        // in OnDestroy.
        _raceStarted = track->RaceStarted.SubscribeScoped([self] {
            if (auto* teaser = self.Get()) {
                teaser->GameStarted();
            }
        });
    }
    _chipsAdded = ChipsStack::OnChipsAdded.SubscribeScoped([self] {
        if (auto* teaser = self.Get()) {
            PlaySound(teaser->jukebox.Get(), "highrollerduel/sounds/chip_fall");
        }
    });
    ConnectService();
}

void GameTeaser::ConnectService() {
    auto* service = LiveService();
    if (!service) {
        return;
    }
    service->Connect(false);
    const Ref<GameTeaser> self(*this);
    // Wraps a handler without arguments so that it runs only while the teaser still exists; the
    // service may outlive it.
    auto call = [self](void (GameTeaser::*handler)()) {
        return [self, handler] {
            if (auto* teaser = self.Get()) {
                (teaser->*handler)();
            }
        };
    };
    service->StatusUnknown = [self](const std::vector<std::int32_t>& choices) {
        if (auto* teaser = self.Get()) {
            teaser->StatusUnknown(choices);
        }
    };
    service->GamePreparing = [self](int seconds) {
        if (auto* teaser = self.Get()) {
            teaser->GamePreparing(seconds);
        }
    };
    service->StatusPending = [self](const std::optional<Competition2Shared::ClientReward>& result,
                                    const std::optional<Competition2Shared::StepRewards>&) {
        if (auto* teaser = self.Get()) {
            teaser->GamePending(result);
        }
    };
    service->GameFinished = call(&GameTeaser::GameFinished);
    service->StatusRunning = call(&GameTeaser::GameRunning);
    service->StatusMatching = call(&GameTeaser::GameMatching);
    service->StatusOptIn = call(&GameTeaser::StatusOptIn);
    service->StatusPaid = call(&GameTeaser::StatusPaid);
}

// --- Views

void GameTeaser::ShowViews() {
    if (auto* manager = viewsManager.Get()) {
        manager->GetObject().SetActive(true);
    }
}

void GameTeaser::HideViews() {
    if (auto* manager = viewsManager.Get()) {
        // Comes before hiding the manager, so a later status finds the views inactive and
        // activates them anew.
        manager->DeactivateAllActiveViews(true);
        manager->GetObject().SetActive(false);
    }
}

std::string GameTeaser::ShownView() const {
    auto* manager = viewsManager.Get();
    if (!manager || !manager->GetObject().ActiveSelf()) {
        return {};
    }
    // The casts give the list one element type; the first active view in this order wins.
    for (ui::SwitchViewController* view :
         {static_cast<ui::SwitchViewController*>(betView.Get()),
          static_cast<ui::SwitchViewController*>(paidView.Get()), preparingView.Get()}) {
        if (view && view->IsActive()) {
            return view->GetObject().Name();
        }
    }
    return {};
}

void GameTeaser::ClearGame() {
    // Also forgets a finished round, so StatusUnknown has to look at the status before it calls
    // this.
    _roundStatus = RoundStatus::None;
    if (auto* track = raceTrack.Get()) {
        track->ClearRace();
    }
    if (auto* intro = gameIntro.Get()) {
        intro->Clear();
    }
    if (auto* top = header.Get()) {
        top->Clear();
    }
}

// --- The service's callbacks

void GameTeaser::StatusOptIn() {
    _isNewGame = true;
    ClearGame();
    ShowViews();
    if (auto* view = betView.Get(); view && !view->IsActive()) {
        Print("Activate: BetView");
        view->Activate(false);
    }
    Describe("Bets");
}

void GameTeaser::StatusUnknown(const std::vector<std::int32_t>& choices) {
    // An unknown status right after GameFinished means no reward is pending: the duel is lost. In
    // other cases it simply offers the bets.
    if (_roundStatus == RoundStatus::Finished) {
        Lose(choices);
        return;
    }
    _isNewGame = true;
    ClearGame();
    ShowViews();
    auto* view = betView.Get();
    if (view && !view->IsActive()) {
        Print("Activate: BetView");
        view->Activate(choices, false);
    }
    Describe(view ? "Bets " + view->Summary() : "Bets");
}

void GameTeaser::StatusPaid() {
    _isNewGame = true;
    ClearGame();
    auto* view = paidView.Get();
    // A repeated paid status ends here, so the coin sound and the "Paid" text come once per
    // activation.
    if (!view || view->IsActive()) {
        return;
    }
    Print("Activate: PaidView");
    view->Activate(false);
    PlaySound(jukebox.Get(), "highrollerduel/sounds/coin_remove");
    Describe("Paid");
}

void GameTeaser::GameMatching() {
    _isNewGame = true;
    Print("GameMatching");
    ClearGame();
    ShowViews();
    if (auto* view = paidView.Get(); view && view->IsActive()) {
        view->ActivateNotCancelable();
    }
    Describe("Matching");
}

void GameTeaser::GamePreparing(int seconds) {
    ClearGame();
    _isNewGame = true;
    _isGameStarted = false;
    // Holds GameStarted back until the delayed action below, even if the track announces the race
    // earlier.
    _isPreparing = true;
    ShowViews();
    if (auto* view = preparingView.Get(); view && !view->IsActive()) {
        view->Activate(false);
    }
    Describe("Preparing " + std::to_string(seconds) + " s");
    const Ref<GameTeaser> self(*this);
    ExtensionMethods::DelayActionWithId(
        *this, PreparingActionId,
        [self] {
            auto* teaser = self.Get();
            if (!teaser) {
                return;
            }
            if (auto* view = teaser->preparingView.Get()) {
                view->Deactivate(false);
            }
            // Has to be off before Refresh, whose call to GameStarted would otherwise return at
            // once.
            teaser->_isPreparing = false;
            teaser->Refresh();
        },
        seconds);
}

void GameTeaser::GameRunning() {
    _roundStatus = RoundStatus::Playing;
    HideViews();
    // Cleared before GameStarted, so a game already running appears without intro or fade.
    _isNewGame = false;
    if (!_isGameStarted) {
        GameStarted();
    }
}

void GameTeaser::GameFinished() {
    // Only marks the round. The next status decides: GamePending with a result leads to the win
    // scene, StatusUnknown to the lose scene.
    _roundStatus = RoundStatus::Finished;
    _isNewGame = false;
    _isGameStarted = false;
}

void GameTeaser::GamePending(const std::optional<Competition2Shared::ClientReward>& result) {
    _isNewGame = false;
    _isGameStarted = false;
    _roundStatus = RoundStatus::None;
    // Without a result there is nothing to show, but the round is no longer marked as finished, so
    // a following unknown status is not taken for a loss.
    if (!result) {
        return;
    }
    if (auto* track = raceTrack.Get()) {
        track->GameFinished(result->Place);
    }
    Describe("Result: rank " + result->Place);
    // Copied because the action runs ResultDelay later, when the result passed in may be gone.
    const std::string chips = result->Reward;
    const std::string loyalty = result->Coins;
    ExtensionMethods::DelayActionWithId(
        *this, ResultActionId, [chips, loyalty] { Event::OpenWinScene(chips, loyalty); },
        ResultDelay);
}

void GameTeaser::Lose(const std::vector<std::int32_t>& choices) {
    const Ref<GameTeaser> self(*this);
    _loseOk = LoseScene::UserTapOk.SubscribeScoped([self, choices] {
        auto* teaser = self.Get();
        if (!teaser) {
            return;
        }
        teaser->_loseOk.Reset();
        // Resets the round from Finished to None; otherwise the StatusUnknown call below would end
        // in Lose again instead of showing the bets.
        teaser->ClearGame();
        teaser->StatusUnknown(choices);
    });
    if (auto* track = raceTrack.Get()) {
        // No result comes with a loss, so the rank is fixed: second of two.
        track->GameFinished("2");
    }
    Describe("Result: rank 2");
    ExtensionMethods::DelayActionWithId(
        *this, ResultActionId, [] { Event::OpenLoseScene(); }, ResultDelay);
}

// --- The race

void GameTeaser::GameStarted() {
    // Duellists known within the preparing message wait for the preparing time.
    if (_isGameStarted || _isPreparing) {
        return;
    }
    HideViews();
    auto* track = raceTrack.Get();
    if (track && !track->IsPlayersReady()) {
        // Duellists the service knew before this duel are not announced again.
        track->AssignPlayers(false);
        // If assigning raises RaceStarted, GameStarted has already run inside this call and done
        // the rest.
        if (_isGameStarted) {
            return;
        }
    }
    // Leaves _isGameStarted off while a duellist or an avatar is missing, so a later call can try
    // again.
    if (!track || !track->User() || !track->Opponent() || !track->User()->Avatar ||
        !track->Opponent()->Avatar) {
        return;
    }
    _isGameStarted = true;
    double fade = 0;
    // The first start of a new duel plays the intro and fades the track in with 0.5; a later start
    // gets 0 and no intro.
    if (_isNewGame) {
        _isNewGame = false;
        if (auto* intro = gameIntro.Get()) {
            intro->ShowIntro(track->User()->Avatar, track->Opponent()->Avatar);
        }
        fade = 0.5;
    }
    track->FadeIn(fade);
    if (auto* top = header.Get()) {
        top->SetBonusAmount(track->User()->Reward);
    }
}

void GameTeaser::Refresh() {
    ClearGame();
    if (auto* track = raceTrack.Get()) {
        track->AssignPlayers(false);
    }
    // GameStarted returns early while this is set, so it is cleared to show the race again with
    // the players just assigned.
    _isGameStarted = false;
    GameStarted();
}

void GameTeaser::Update() {
    if (_isGameStarted) {
        // Raised on each frame of the race, also with unchanged text; DuelLine drops the repeats.
        Describe(RaceText());
    }
}

std::string GameTeaser::RaceText() const {
    auto* track = raceTrack.Get();
    // The players are read without a null check below, so they must be ready first.
    if (!track || !track->IsPlayersReady()) {
        return {};
    }
    // Uses the stack's own formula, so the text matches the chips on screen: progress 50 against
    // 36 gives "12 vs 9 chips".
    const auto mine = ChipsStack::CalculateChipsAmount(track->User()->Progress);
    const auto theirs = ChipsStack::CalculateChipsAmount(track->Opponent()->Progress);
    std::string text = std::to_string(mine) + " vs " + std::to_string(theirs) + " chips";
    if (auto* timer = track->gameTimer.Get(); timer && timer->IsPlaying()) {
        text += " | " + timer->RemainingText() + " left";
    }
    return text;
}

void GameTeaser::Describe(const std::string& text) {
    // An empty text, as RaceText gives without ready players, is not raised.
    if (auto* event = Event::Instance(); event && !text.empty()) {
        event->ViewShown.Raise(text);
    }
}

void GameTeaser::OnDestroy() {
    _raceStarted.Reset();
    _chipsAdded.Reset();
    _loseOk.Reset();
    if (auto* service = LiveService()) {
        // Lets the service drop its state before the base class tears the teaser down.
        service->Reset();
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::competitions::HighrollerDuel
