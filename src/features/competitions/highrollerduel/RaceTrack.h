#pragma once
// RaceTrack: the duel's race inside the game teaser (namespace
// features::competitions::HighrollerDuel): the player's and the opponent's chip stacks and
// avatars, the stage lights, the round timer and the result plate. It takes the two duellists
// from the service's players and NewPlayerAdded, the round's end from OnRoundEndTimeReceived,
// and every frame, once both are assigned, grows the stacks to their progress, lights the
// particles of each side in first place, updates the rank plates and drives timer and lights:
// two or more minutes left (or no clock) hidden and still, the second-to-last minute swinging,
// the last one pointing at the leader.
//
//   track.Initialize();             // cleared; takes the service's slots; assigns who is there
//   track.RaceStarted.Subscribe(...);   // both assigned
//   track.GameFinished("2");        // the result plate of rank 2, the clock stopped
//
// Rules: main thread only. The race is invisible (content alpha 0) until FadeIn. Destroying
// the track empties the service's NewPlayerAdded and OnRoundEndTimeReceived.

#include <optional>
#include <string>

#include "features/competitions/highrollerduel/HighrollerDuelPlayer.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::competitions::HighrollerDuel {

class ChipsStack;
class GameResult;
class GameTimer;
class LightsController;
class PlayerAvatar;

class RaceTrack : public platform::engine::Component {
public:
    platform::engine::Event<> RaceStarted;

    // --- Set in the template
    platform::engine::Ref<platform::ui::CanvasGroup> content;
    platform::engine::Ref<ChipsStack> playerStack;
    platform::engine::Ref<ChipsStack> opponentStack;
    platform::engine::Ref<PlayerAvatar> playerAvatar;
    platform::engine::Ref<PlayerAvatar> opponentAvatar;
    platform::engine::Ref<LightsController> lightsController;
    platform::engine::Ref<GameTimer> gameTimer;
    platform::engine::Ref<GameResult> gameResult;

    void Initialize();
    void AssignPlayers(bool reassign);
    void AddPlayer(const Service::PlayerPtr& player);
    void AddRoundTime(const std::optional<foundation::DateTime>& end);
    void FadeIn(double duration);
    void ClearRace();
    void GameFinished(const std::string& userRank);

    const Service::PlayerPtr& User() const { return _userPlayer; }
    const Service::PlayerPtr& Opponent() const { return _opponentPlayer; }
    bool IsPlayersReady() const { return _userPlayer && _opponentPlayer; }
    double Visibility() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateClock();

    Service::PlayerPtr _userPlayer;
    Service::PlayerPtr _opponentPlayer;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::competitions::HighrollerDuel
