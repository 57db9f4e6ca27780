#pragma once
// Derby::GameTeaser: the derby beside the running game (namespace
// features::competitions::Derby). Activation clears and refills the race track, takes the
// service's status and game callbacks and connects the service; the status views are one
// switch group:
//
//   UNKNOWN    race cleared; opt-in view (ignored while the finish is awaited or shown)
//   PAID       paid view;   OPTIN, MATCHING: race cleared, matching view
//   PREPARING  race cleared; countdown view (always 3.1 s)
//   RUNNING    the race: metaView shown, matching and connecting views hidden
//   FINISHED   finish view once a horse rests at the finish, at most FinishWait s later;
//              then the win scene after WinSceneDelay s with a PENDING result, else collect
//              after CollectDelay s
//   PENDING    win-scene parameters kept; opened at once without horses
//
// The score shows the user's reward in chips when a wager is set, else the trophies the
// race's "SecondaryCurrency" step rewards offer. The win scene gets a copy of the horses'
// colours and places taken when it opens.
//
// Rules: main thread only. Timers are the teaser's; destroying it resets and closes the
// service (the next opening connects again).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/competitions/shared/CompetitionRecords.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class SwitchViewController;
}

namespace features::competitions::Competition2Shared {
class Service;
}

namespace features::competitions::Derby {

class Event;
class RaceTrack;
class OptInView;
class PaidView;
class LeaderBoardView;
class FinishView;
class CountdownView;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    static constexpr double FinishWait = 5.0;
    static constexpr double WinSceneDelay = 2.0;
    static constexpr double CollectDelay = 5.0;
    static constexpr std::string_view RecheckTimer = "recheckfinishedstate";
    static constexpr std::string_view SecondaryCurrency = "SecondaryCurrency";

    // --- Set in the template
    platform::engine::Ref<RaceTrack> raceTrack;
    platform::engine::Ref<OptInView> optInView;
    platform::engine::Ref<ui::SwitchViewController> connectingView;
    platform::engine::Ref<PaidView> paidView;
    platform::engine::Ref<ui::SwitchViewController> matchingView;
    platform::engine::Ref<LeaderBoardView> leaderBoardView;
    platform::engine::Ref<FinishView> finishView;
    platform::engine::Ref<CountdownView> countdownView;
    platform::engine::Ref<platform::ui::Text> scoreLabel;
    platform::engine::Ref<platform::engine::Object> metaView;

    // The trophies a step-reward list offers.
    static std::int64_t GetAllTrophies(const Competition2Shared::StepRewards* rewards);
    // The win scene's parameters of a race result, without the horses.
    static foundation::SceneParameter WinSceneParameters(
        const std::optional<Competition2Shared::ClientReward>& result,
        const Competition2Shared::StepRewards& stepRewards);

    void Activate() override;

    bool IsWaitingForFinish() const { return _waitingForPlayerReachPosition; }
    bool HasPendingWinScene() const { return _pendingRewardWinSceneParameter.has_value(); }

    // --- Bound in the template
    void OnTapLeaderBoard();
    void OnTapInfo();

    // --- The service's callbacks
    void OnGameUpdated();
    void OnStatusUnknown();
    void OnStatusOptIn();
    void OnStatusMatching();
    void OnStatusPaid();
    void OnStatusRunning();
    void OnGamePreparing(int seconds);
    void OnStatusPending(const std::optional<Competition2Shared::ClientReward>& result,
                         const Competition2Shared::StepRewards& stepRewards);
    void OnGameFinished();
    void UpdateRewardAmount(const Competition2Shared::StepRewards& rewards);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Competition2Shared::Service* CurrentService() const;
    void AssignCallbacks(Competition2Shared::Service& service);
    void OnRaceTrackOnPlayerReachedPosition();
    void OpenWinScene();
    void ClearRace();
    void SetMetaView(bool shown);
    void Shown(const std::string& view);

    std::optional<foundation::SceneParameter> _pendingRewardWinSceneParameter;
    bool _waitingForPlayerReachPosition = false;
    std::int64_t _score = 0;
    bool _scoreInTrophies = false;
    platform::engine::Subscription _reachedPosition;
    platform::engine::Subscription _stepRewards;
};

}  // namespace features::competitions::Derby
