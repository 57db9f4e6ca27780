/*
 * Turns the race service's status callbacks into views shown over the race track. Activate
 * connects the service, sets up the track, subscribes to its updates and then installs the
 * callbacks. From there the service decides which status handler runs, and the continue actions of
 * the finish and rewards views answer it with commands. Shown passes a short text about the
 * current view to the event, and OnRaceUpdate passes on the player's position. OnDestroy ends the
 * subscriptions and closes the service.
 */
#include "features/competitions/slotrace/GameTeaser.h"

#include <algorithm>

#include "core/scenes/ScenesManager.h"
#include "features/competitions/slotrace/CollectableView.h"
#include "features/competitions/slotrace/ConnectingView.h"
#include "features/competitions/slotrace/CountdownView.h"
#include "features/competitions/slotrace/FinishView.h"
#include "features/competitions/slotrace/LeaderBoardView.h"
#include "features/competitions/slotrace/OptInView.h"
#include "features/competitions/slotrace/QualifyView.h"
#include "features/competitions/slotrace/RaceTrack.h"
#include "features/competitions/slotrace/Racer.h"
#include "features/competitions/slotrace/RewardBar.h"
#include "features/competitions/slotrace/RewardsView.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/Log.h"
#include "foundation/extensions/Text.h"

namespace features::competitions::SlotRace {

namespace {

using foundation::Log;

void Print(const char* line) {
    Log::Print(line, Event::LogTag);
}

// Needs no teaser: the event is looked up when the command is sent, so the rewards view can run
// this as its closing action even after the teaser is gone.
void SendInfo() {
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendInfoCommand();
    }
}

}  // namespace

Event* GameTeaser::SlotRaceEvent() const {
    return dynamic_cast<Event*>(AssociatedTeaserable());
}

// Without a reward the place part is left out, which gives "finish | 0 flags".
std::string GameTeaser::FinishText(const std::optional<Competition2Shared::ClientReward>& reward) {
    const int flags = reward ? foundation::ExtensionMethods::ToInt(reward->Reward) : 0;
    const std::string place = reward ? " place " + reward->Place : std::string();
    return "finish" + place + " | " + std::to_string(flags) + " flags";
}

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* event = SlotRaceEvent();
    auto* service = event ? event->Service() : nullptr;
    if (!service) {
        return;
    }
    service->Connect(false);
    if (auto* track = raceTrack.Get()) {
        track->Initialize(*service);
        const platform::engine::Ref<GameTeaser> self(this);
        _subscriptions.push_back(track->RaceUpdate.SubscribeScoped([self](const auto&) {
            if (auto* teaser = self.Get()) {
                teaser->OnRaceUpdate();
            }
        }));
    }
    if (auto* rewards = rewardsView.Get()) {
        // A plain this is enough here, as OnDestroy clears _subscriptions and with them this
        // handler.
        _subscriptions.push_back(rewards->LevelShown.SubscribeScoped(
            [this](std::int32_t level) { Shown("rewards level " + std::to_string(level)); }));
    }
    AssignCallbacks();
}

// The service is used without a test, so the caller must have checked it, as Activate does. The
// callbacks stay with the service and may run after the teaser is gone, so they reach it through a
// Ref and then do nothing.
void GameTeaser::AssignCallbacks() {
    auto* service = SlotRaceEvent()->Service();
    const platform::engine::Ref<GameTeaser> self(this);
    auto call = [self](void (GameTeaser::*handler)()) {
        return [self, handler] {
            if (auto* teaser = self.Get()) {
                (teaser->*handler)();
            }
        };
    };
    service->StatusClaim = call(&GameTeaser::OnStatusClaim);
    service->StatusOptIn = call(&GameTeaser::OnStatusOptIn);
    service->StatusUnknown = call(&GameTeaser::OnStatusUnknown);
    service->StatusMatching = call(&GameTeaser::OnStatusMatching);
    service->StatusRunning = call(&GameTeaser::OnStatusRunning);
    service->StatusPending = [self](const std::optional<Competition2Shared::ClientReward>& reward,
                                    const Competition2Shared::StepRewards&) {
        if (auto* teaser = self.Get()) {
            teaser->OnStatusPending(reward);
        }
    };
    service->GamePreparing = [self](int seconds) {
        if (auto* teaser = self.Get()) {
            teaser->OnGamePreparing(seconds);
        }
    };
    // Nothing happens here; the result view is opened by OnStatusPending, which receives the
    // reward.
    service->GameFinished = [] {};
}

void GameTeaser::OnTapLeaderBoardButton() {
    Print("Activate: leaderBoardView");
    if (auto* view = leaderBoardView.Get(); view && raceTrack) {
        view->Activate(*raceTrack);
    }
}

void GameTeaser::OnTapScore() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Event::FlagBonusAddress));
    }
}

void GameTeaser::OnTapInfo() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Event::HelpAddress));
    }
}

void GameTeaser::OnStatusClaim() {
    auto* view = collectableView.Get();
    if (!view) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    view->Activate([self] {
        if (auto* teaser = self.Get()) {
            teaser->ShowRewards();
        }
    });
    Shown("collectable");
}

void GameTeaser::ShowRewards() {
    if (auto* view = rewardsView.Get()) {
        view->Activate(std::function<void()>(&SendInfo));
    }
}

void GameTeaser::OnStatusOptIn() {
    ClearRace();
    auto* view = qualifyView.Get();
    // A repeated opt-in status clears the race again but neither reopens the view nor reports it
    // twice.
    if (view && !view->IsActive()) {
        Print("Activate: qualifyView");
        view->Activate(false);
        Shown("qualify");
    }
}

void GameTeaser::OnStatusUnknown() {
    auto* event = SlotRaceEvent();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    event->RequestLevelRewards([self](const Event::Ladder& ladder) {
        auto* teaser = self.Get();
        if (!teaser) {
            return;
        }
        const bool collectable = std::any_of(
            ladder.begin(), ladder.end(), [](const auto& level) { return level.IsCollectable(); });
        if (collectable) {
            teaser->ShowRewards();
            return;
        }
        auto* view = teaser->optInView.Get();
        if (view && !view->IsActive()) {
            Print("Activate: optInView");
            view->Activate(false);
            // The answer may come late, so the live event is asked for again. An empty label falls
            // back to the bare flag count: with 3 flags the text is "opt-in 3 flags".
            const auto* live = Event::Instance();
            const std::string label =
                live ? RewardBar::Label(live->Rewards(), live->FlagCount()) : std::string();
            teaser->Shown("opt-in " +
                          (label.empty() && live ? std::to_string(live->FlagCount()) : label) +
                          " flags");
        }
    });
}

void GameTeaser::OnStatusMatching() {
    ClearRace();
    Print("Activate: qualifyView");
    // Unlike OnStatusOptIn this does not test whether the view is already shown, so one opened
    // there with cancel is still switched over.
    if (auto* view = qualifyView.Get()) {
        view->ActivateNotCancelable();
    }
    Shown("qualify");
}

// The track is not cleared here, unlike for opt-in, matching and preparing: it holds the race that
// is to show once the views over it are gone.
void GameTeaser::OnStatusRunning() {
    if (auto* view = qualifyView.Get(); view && view->IsActive()) {
        Print("Deactivate: qualifyView");
        view->Deactivate(false);
    }
    if (auto* view = connectingView.Get(); view && view->IsActive()) {
        Print("Deactivate: connectingView");
        view->Deactivate(false);
    }
    Shown("race");
}

void GameTeaser::OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward) {
    Print("Activate: finishView");
    auto* view = finishView.Get();
    if (!view) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    // The service is looked up at the tap, not kept from when the view opened. The race is cleared
    // before the collect command goes out, so a status that answers it finds the track already
    // empty.
    view->Activate(reward, [self] {
        auto* teaser = self.Get();
        auto* event = teaser ? teaser->SlotRaceEvent() : nullptr;
        if (!event || !event->Service()) {
            return;
        }
        teaser->ClearRace();
        event->Service()->SendCollectCommand();
    });
    Shown(FinishText(reward));
}

void GameTeaser::OnGamePreparing(int seconds) {
    ClearRace();
    Print("Activate: countdownView");
    if (auto* view = countdownView.Get()) {
        // The duration has to be set before the view activates, since activation schedules the
        // light steps from it: 10 seconds over 5 steps gives one every 2 seconds.
        view->SetMaxDuration(seconds);
        view->Activate(false);
    }
    Shown("countdown " + std::to_string(seconds) + " s");
}

void GameTeaser::ClearRace() {
    if (auto* track = raceTrack.Get()) {
        track->ClearRace();
    }
}

void GameTeaser::Shown(const std::string& text) {
    if (auto* event = SlotRaceEvent()) {
        event->ViewShown.Raise(text);
    }
}

void GameTeaser::OnRaceUpdate() {
    auto* event = SlotRaceEvent();
    auto* track = raceTrack.Get();
    auto* user = track ? track->UserRacer() : nullptr;
    // Holds the position back until the player's racer has made progress, so listeners get no
    // place from the start line.
    if (!event || !user || user->Progress() <= 0) {
        return;
    }
    // The round is capped, so a racer past the last lap still reports MaxRounds.
    event->RacePositionChanged.Raise(user->Place(), static_cast<int>(track->Racers().size()),
                                     std::min(user->Round(), Racer::MaxRounds));
}

void GameTeaser::OnDestroy() {
    // Subscriptions go first, so nothing that closing the service sets off in the track or the
    // rewards view comes back into this teaser.
    _subscriptions.clear();
    if (auto* event = SlotRaceEvent(); event && event->Service()) {
        event->Service()->Reset();
        event->Service()->Close();
    }
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::competitions::SlotRace
