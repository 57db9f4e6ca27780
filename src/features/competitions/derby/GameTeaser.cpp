/*
 * Turns the derby service's callbacks into views, a score label and the closing win scene.
 * Activate prepares the race track, installs the callbacks and then connects; from there each
 * status handler switches views and reports the change through Shown. The end of a race depends on
 * two separate inputs, the finished game and the pending result, which meet in
 * OnRaceTrackOnPlayerReachedPosition and OpenWinScene through _pendingRewardWinSceneParameter.
 * While _waitingForPlayerReachPosition is set, an unknown status and taps on the leaderboard are
 * ignored, so that the finish still gets its turn.
 */
#include "features/competitions/derby/GameTeaser.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/derby/CountdownView.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/FinishView.h"
#include "features/competitions/derby/LeaderBoardView.h"
#include "features/competitions/derby/OptInView.h"
#include "features/competitions/derby/PaidView.h"
#include "features/competitions/derby/RaceTrack.h"
#include "features/competitions/derby/Racer.h"
#include "features/competitions/derby/RacerResult.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::Derby {

namespace {

using foundation::ExtensionMethods::ToInt;

// A missing view counts as not shown, so callers can pass an unset template reference.
bool IsShown(const ui::SwitchViewController* view) {
    return view && view->IsActive();
}

void Hide(ui::SwitchViewController* view) {
    if (view && view->IsActive()) {
        view->Deactivate(false);
    }
}

// Leaves a view that is already active alone, so a repeated status doesn't activate it a second
// time.
void ShowUnlessShown(ui::SwitchViewController* view) {
    if (view && !view->IsActive()) {
        view->Activate(false);
    }
}

}  // namespace

// Sums the steps that have a reward of type SecondaryCurrency with both value and amount filled
// in; the sum uses the value, and the amount is only tested for being present. Values of 50 and 20
// in that type beside 100 in another type give 70. A null list gives 0.
std::int64_t GameTeaser::GetAllTrophies(const Competition2Shared::StepRewards* rewards) {
    if (!rewards) {
        return 0;
    }
    std::int64_t sum = 0;
    for (const auto& step : *rewards) {
        const auto& reward = step.Reward;
        if (step.HasReward && !reward.Value.empty() && !reward.Amount.empty() &&
            reward.Type == SecondaryCurrency) {
            sum += ToInt(reward.Value);
        }
    }
    return sum;
}

// Without a result the amount, progress and place are all 0, yet the step rewards are still passed
// on. OpenWinScene adds the horses later, since they are read from the track at that moment.
foundation::SceneParameter GameTeaser::WinSceneParameters(
    const std::optional<Competition2Shared::ClientReward>& result,
    const Competition2Shared::StepRewards& stepRewards) {
    foundation::SceneParameter parameters;
    parameters.Add("rewardAmount", static_cast<std::int32_t>(result ? ToInt(result->Reward) : 0));
    parameters.Add("rewardProgress",
                   static_cast<std::int32_t>(result ? ToInt(result->Progress) : 0));
    parameters.Add("place", static_cast<std::int32_t>(result ? ToInt(result->Place) : 0));
    parameters.Add("rewards", stepRewards);
    return parameters;
}

Competition2Shared::Service* GameTeaser::CurrentService() const {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

// The order matters: the track is initialised with the service and its reward updates are
// subscribed before the callbacks are set, and Connect comes last so that whatever it reports
// finds its handlers in place. Without a service the teaser stays activated but unconnected, with
// metaView hidden.
void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    SetMetaView(false);
    auto* service = CurrentService();
    if (!service) {
        return;
    }
    if (auto* track = raceTrack.Get()) {
        track->Initialize(*service);
        // Held in a member because the lambda captures a bare this: the subscription has to end
        // with the teaser, and OnDestroy drops it.
        _stepRewards = track->StepRewardsUpdated.SubscribeScoped(
            [this](const Competition2Shared::StepRewards& rewards) {
                UpdateRewardAmount(rewards);
            });
    }
    AssignCallbacks(*service);
    service->Connect(false);
}

// Each callback captures a Ref instead of this and looks the teaser up when it is called, so a
// call that finds no teaser does nothing.
void GameTeaser::AssignCallbacks(Competition2Shared::Service& service) {
    const platform::engine::Ref<GameTeaser> self(this);
    // Wraps a handler without parameters; GamePreparing and StatusPending carry arguments and
    // therefore get lambdas of their own below.
    auto call = [self](void (GameTeaser::*handler)()) {
        return [self, handler] {
            if (auto* teaser = self.Get()) {
                (teaser->*handler)();
            }
        };
    };
    service.GameUpdated = call(&GameTeaser::OnGameUpdated);
    service.StatusUnknown = call(&GameTeaser::OnStatusUnknown);
    service.StatusOptIn = call(&GameTeaser::OnStatusOptIn);
    service.StatusMatching = call(&GameTeaser::OnStatusMatching);
    service.StatusPaid = call(&GameTeaser::OnStatusPaid);
    service.StatusRunning = call(&GameTeaser::OnStatusRunning);
    service.GameFinished = call(&GameTeaser::OnGameFinished);
    service.GamePreparing = [self](int seconds) {
        if (auto* teaser = self.Get()) {
            teaser->OnGamePreparing(seconds);
        }
    };
    service.StatusPending = [self](const std::optional<Competition2Shared::ClientReward>& result,
                                   const Competition2Shared::StepRewards& steps) {
        if (auto* teaser = self.Get()) {
            teaser->OnStatusPending(result, steps);
        }
    };
}

// --- Buttons

void GameTeaser::OnTapLeaderBoard() {
    if (_waitingForPlayerReachPosition) {
        return;
    }
    auto* board = leaderBoardView.Get();
    if (!board) {
        return;
    }
    if (board->IsActive()) {
        board->Deactivate(false);
        return;
    }
    auto* manager = board->Manager();
    if (manager && manager->ActiveView()) {
        return;
    }
    if (auto* track = raceTrack.Get()) {
        board->Activate(*track);
    }
}

void GameTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->ShowInfoLayer();
    }
}

// --- Callbacks

void GameTeaser::OnGameUpdated() {
    auto* service = CurrentService();
    if (!service) {
        return;
    }
    UpdateRewardAmount(service->AdditionalRewards());
    SetMetaView(!service->Players().empty());
}

// Clearing the race here would remove the horses while the finish is still awaited or on display,
// so the status is dropped in both cases. The delayed action that ends the finish hides that view,
// after which an unknown status takes effect again.
void GameTeaser::OnStatusUnknown() {
    if (IsShown(finishView.Get()) || _waitingForPlayerReachPosition) {
        foundation::Log::Print("Prevent Unknown state while finish is not displayed yet",
                               Event::LogTag);
        return;
    }
    ClearRace();
    ShowUnlessShown(optInView.Get());
    auto* service = CurrentService();
    Shown("opt-in " +
          core::l10n::CoreExtensionMethods::ToChipString(service ? service->WagerAmount() : 0));
}

void GameTeaser::OnStatusOptIn() {
    SetMetaView(false);
    ClearRace();
    ShowUnlessShown(matchingView.Get());
    Shown("matching");
}

void GameTeaser::OnStatusMatching() {
    ClearRace();
    // Unlike the opt-in status, this activates the view even when it is already shown.
    if (auto* view = matchingView.Get()) {
        view->Activate(false);
    }
    SetMetaView(false);
    Shown("matching");
}

// Leaves the race and metaView as they are; only the paid view is brought up.
void GameTeaser::OnStatusPaid() {
    ShowUnlessShown(paidView.Get());
    Shown("paid");
}

void GameTeaser::OnStatusRunning() {
    SetMetaView(true);
    Hide(matchingView.Get());
    Hide(connectingView.Get());
    Shown("race");
}

void GameTeaser::OnGamePreparing(int seconds) {
    ClearRace();
    SetMetaView(false);
    if (auto* view = countdownView.Get()) {
        view->Activate(seconds);
    }
    Shown("countdown");
}

// The parameters are stored first because OpenWinScene consumes them. With horses on the track
// nothing opens yet: the finish handler finds the stored result and opens the scene after the
// finish view has had its time.
void GameTeaser::OnStatusPending(const std::optional<Competition2Shared::ClientReward>& result,
                                 const Competition2Shared::StepRewards& stepRewards) {
    _pendingRewardWinSceneParameter = WinSceneParameters(result, stepRewards);
    SetMetaView(false);
    auto* track = raceTrack.Get();
    if (!track || track->Racers().empty()) {
        OpenWinScene();
    }
}

// Goes straight to the finish when there is no horse to wait for or the player's horse is already
// there. Otherwise the track's signal and a timer of FinishWait seconds race each other, and
// whichever comes first runs the same handler.
void GameTeaser::OnGameFinished() {
    auto* track = raceTrack.Get();
    if (!track || track->Racers().empty() || track->IsPlayerInFinishedPos()) {
        OnRaceTrackOnPlayerReachedPosition();
        return;
    }
    _waitingForPlayerReachPosition = true;
    _reachedPosition = track->PlayerReachedPosition.SubscribeScoped(
        [this] { OnRaceTrackOnPlayerReachedPosition(); });
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RecheckTimer, foundation::Action([this] { OnRaceTrackOnPlayerReachedPosition(); }),
        FinishWait);
}

// Ends the wait and schedules what follows. If the track never signals, this runs 5 s after the
// game finished; the win scene then opens at 7 s with a stored result, or the collect command goes
// out at 10 s without one.
void GameTeaser::OnRaceTrackOnPlayerReachedPosition() {
    _waitingForPlayerReachPosition = false;
    // Stops the fallback timer when the track's signal came first; otherwise it would run this
    // handler again and schedule a second win scene or collect.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RecheckTimer);
    if (auto* view = finishView.Get(); view && !view->IsActive()) {
        auto* event = Event::Instance();
        const auto user = event ? event->UserPlayer() : nullptr;
        // Place 0 stands for a missing user player and hides the icon in the finish view.
        const int place = user ? user->Place : 0;
        view->Activate(place);
        Shown("finish place " + std::to_string(place));
    }
    // Drops the subscription so that a later signal from the track can't restart the sequence.
    _reachedPosition = {};
    if (_pendingRewardWinSceneParameter) {
        foundation::ExtensionMethods::DelayAction(*this, foundation::Action([this] {
            Hide(finishView.Get());
            OpenWinScene();
        }),
                                                  WinSceneDelay);
        return;
    }
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([this] {
        Hide(finishView.Get());
        if (auto* service = CurrentService()) {
            service->SendCollectCommand();
        }
    }),
                                              CollectDelay);
}

// Opens at most once per stored result, as the parameters are moved out and the optional is reset
// before anything else happens.
void GameTeaser::OpenWinScene() {
    if (!_pendingRewardWinSceneParameter) {
        return;
    }
    auto parameters = std::move(*_pendingRewardWinSceneParameter);
    _pendingRewardWinSceneParameter.reset();
    // Colours and places are copied by value, so the scene doesn't depend on racers that ClearRace
    // may remove later.
    RacerResults horses;
    if (auto* track = raceTrack.Get()) {
        for (const auto* racer : track->Racers()) {
            horses.push_back({racer->Color(), racer->Place()});
        }
    }
    parameters.Set("racers", std::move(horses));
    Shown("win scene");
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Event::FinishLineAddress), std::move(parameters));
    }
}

// With a wager the score is the user's own reward in chips and the passed list is ignored; without
// one it is the trophy sum of that list. The choice is kept in _scoreInTrophies, which Update
// sends along with the score.
void GameTeaser::UpdateRewardAmount(const Competition2Shared::StepRewards& rewards) {
    auto* service = CurrentService();
    if (!service) {
        return;
    }
    std::string icon;
    if (service->WagerAmount() != 0) {
        auto* event = Event::Instance();
        const auto user = event ? event->UserPlayer() : nullptr;
        // Without a user player the previous score and label stay, instead of dropping to 0.
        if (!user) {
            return;
        }
        _score = user->Reward;
        _scoreInTrophies = false;
        icon = foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or(""));
    } else {
        _score = GetAllTrophies(&rewards);
        _scoreInTrophies = true;
        icon = foundation::TextIcons::Trophy();
    }
    if (auto* label = scoreLabel.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::ToChipString(_score) + " " + icon);
    }
}

void GameTeaser::ClearRace() {
    if (auto* track = raceTrack.Get()) {
        track->ClearRace();
    }
}

void GameTeaser::SetMetaView(bool shown) {
    if (auto* meta = metaView.Get()) {
        meta->SetActive(shown);
    }
}

// Announces a view change by a short text, for example "finish place 2", to the listeners of the
// event's ViewShown.
void GameTeaser::Shown(const std::string& view) {
    if (auto* event = Event::Instance()) {
        event->ViewShown.Raise(view);
    }
}

// Raises the standing on every update, changed or not, once the user's horse has a place; place 0
// is held back. A user racer can only come from a track, so track is not null inside the
// condition.
void GameTeaser::Update() {
    auto* event = Event::Instance();
    auto* track = raceTrack.Get();
    auto* user = track ? track->UserRacer() : nullptr;
    if (event && user && user->Place() > 0) {
        event->StandingChanged.Raise(user->Place(), static_cast<int>(track->Racers().size()),
                                     _score, _scoreInTrophies);
    }
}

// The track's subscriptions go first because their lambdas hold a bare this. The service is then
// closed and reset, and the base class is torn down last.
void GameTeaser::OnDestroy() {
    _pendingRewardWinSceneParameter.reset();
    _reachedPosition = {};
    _stepRewards = {};
    if (auto* service = CurrentService()) {
        service->Close();
        service->Reset();
        service->AdditionalRewardsUpdated = {};
        service->GameUpdated = {};
        service->StatusOptIn = {};
        service->StatusUnknown = {};
        service->StatusMatching = {};
        service->StatusPaid = {};
        service->GamePreparing = {};
        service->GameFinished = {};
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::competitions::Derby
