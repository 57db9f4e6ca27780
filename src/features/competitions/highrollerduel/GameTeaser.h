#pragma once
// GameTeaser: the high-roller duel beside the running game (namespace
// features::competitions::HighrollerDuel). Activation sets up the race, connects the event's
// service and takes its status callbacks; the views (bets, paid, preparing) are one switch
// group, hidden while the race runs.
//
//   UNKNOWN / OPTIN   bets (UNKNOWN with its choices)   PAID       paid, cancelable
//   MATCHING          paid, cancel disabled             PREPARING  preparing for its seconds,
//                                                                  then the race (intro first)
//   RUNNING           views hidden, the race            FINISHED   round finished
//   PENDING + result  result plate, 2 s later the win scene
//   UNKNOWN after FINISHED   result plate of rank 2, 2 s later the lose scene; its close
//                            shows the bets again
//
// Win or loss follows the order of the server's messages only. The intro plays once per
// duel, at the first start after a set-up status; the race shows only once both duellists'
// avatar data are in, and not before the preparing time is over.
//
// Rules: main thread only. Destroying the teaser resets the service (the connection stays);
// its delayed actions end with it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::engine {
class Object;
}
namespace ui {
class Jukebox;
class SwitchViewController;
class SwitchViewManager;
}  // namespace ui

namespace features::competitions::HighrollerDuel {

class BetView;
class GameIntro;
class PaidView;
class RaceTrack;
class TeaserHeader;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    enum class RoundStatus { None = 0, Playing = 1, Finished = 2 };

    static constexpr double ResultDelay = 2;
    static constexpr std::string_view PreparingActionId = "duel-preparing";
    static constexpr std::string_view ResultActionId = "duel-result";

    // --- Set in the template
    platform::engine::Ref<ui::SwitchViewManager> viewsManager;
    platform::engine::Ref<BetView> betView;
    platform::engine::Ref<PaidView> paidView;
    platform::engine::Ref<ui::SwitchViewController> preparingView;
    platform::engine::Ref<RaceTrack> raceTrack;
    platform::engine::Ref<GameIntro> gameIntro;
    platform::engine::Ref<TeaserHeader> header;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Activate() override;

    // --- The service's callbacks
    void StatusOptIn();
    void StatusUnknown(const std::vector<std::int32_t>& choices);
    void StatusPaid();
    void GameMatching();
    void GamePreparing(int seconds);
    void GameRunning();
    void GameFinished();
    void GamePending(const std::optional<Competition2Shared::ClientReward>& result);

    RoundStatus Round() const { return _roundStatus; }
    bool IsNewGame() const { return _isNewGame; }
    bool IsGameStarted() const { return _isGameStarted; }
    // The name of the view shown, empty while none is.
    std::string ShownView() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ConnectService();
    void ClearGame();
    void ShowViews();
    void HideViews();
    void GameStarted();
    void Refresh();
    void Lose(const std::vector<std::int32_t>& choices);
    void Describe(const std::string& text);
    std::string RaceText() const;

    bool _isNewGame = false;
    bool _isGameStarted = false;
    // The preparing view's time runs: the race waits for it.
    bool _isPreparing = false;
    RoundStatus _roundStatus = RoundStatus::None;
    platform::engine::Subscription _raceStarted;
    platform::engine::Subscription _chipsAdded;
    platform::engine::Subscription _loseOk;
};

}  // namespace features::competitions::HighrollerDuel
