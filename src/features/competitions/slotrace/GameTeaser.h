#pragma once
// SlotRace::GameTeaser: the slot race beside the running game (namespace
// features::competitions::SlotRace). Activation connects the event's service, fills the race
// track and takes the service's status and game callbacks; the status views are one switch
// group over the track, which shows when none of them is shown.
//
//   UNKNOWN   ladder reloaded; rewards view when a level is collectable, else the opt-in view
//   OPTIN     race cleared; qualify view with cancel (unless shown)
//   MATCHING  race cleared; qualify view without cancel
//   PREPARING race cleared; countdown view over the seconds given
//   RUNNING   qualify and connecting views hidden: the race shows
//   PENDING   finish view; its continue clears the race and sends collect
//   claim     collectable view; its continue opens the rewards view, whose end sends info
//
// Destroying the teaser resets and closes the service (the next opening connects again).
//
// Rules: main thread only. Late answers and timers check that the teaser still exists.

#include <optional>
#include <string>
#include <vector>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace ui {
class SwitchViewController;
}

namespace features::competitions::SlotRace {

class Event;
class RaceTrack;
class RewardsView;
class ConnectingView;
class QualifyView;
class OptInView;
class CountdownView;
class FinishView;
class CollectableView;
class LeaderBoardView;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<RaceTrack> raceTrack;
    platform::engine::Ref<LeaderBoardView> leaderBoardView;
    platform::engine::Ref<CollectableView> collectableView;
    platform::engine::Ref<RewardsView> rewardsView;
    platform::engine::Ref<OptInView> optInView;
    platform::engine::Ref<ConnectingView> connectingView;
    platform::engine::Ref<FinishView> finishView;
    platform::engine::Ref<CountdownView> countdownView;
    platform::engine::Ref<QualifyView> qualifyView;

    // The teaser's teaserable as the slot race; none for another.
    Event* SlotRaceEvent() const;

    void Activate() override;

    // --- Bound in the template
    void OnTapLeaderBoardButton();
    void OnTapScore();
    void OnTapInfo();

    // --- The service's callbacks
    void OnStatusClaim();
    void OnStatusOptIn();
    void OnStatusUnknown();
    void OnStatusMatching();
    void OnStatusRunning();
    void OnStatusPending(const std::optional<Competition2Shared::ClientReward>& reward);
    void OnGamePreparing(int seconds);

    // The player-view text of a finish: "finish place 2 | 2 flags".
    static std::string FinishText(const std::optional<Competition2Shared::ClientReward>& reward);

protected:
    void OnDestroy() override;

private:
    void AssignCallbacks();
    void ShowRewards();
    void ClearRace();
    void Shown(const std::string& text);
    void OnRaceUpdate();

    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::SlotRace
