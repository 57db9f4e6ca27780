/*
 * Connects the service's player and round-end slots to the stacks, avatars, timer and lights of
 * the race. Players enter through AddPlayer, either from the service's current list or one at a
 * time, and RaceStarted is raised when the second side is filled. From then on Update copies
 * progress and place into the views each frame and UpdateClock picks the light state. ClearRace
 * empties both sides, which stops the per-frame work until two players are assigned again.
 */
#include "features/competitions/highrollerduel/RaceTrack.h"

#include <cstdint>

#include "features/competitions/highrollerduel/ChipsStack.h"
#include "features/competitions/highrollerduel/GameResult.h"
#include "features/competitions/highrollerduel/GameTimer.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/LightsController.h"
#include "features/competitions/highrollerduel/PlayerAvatar.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::competitions::HighrollerDuel {

namespace {

Service::Service* LiveService() {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

}  // namespace

void RaceTrack::Initialize() {
    // Clears first, so AssignPlayers needs no reassign below: both sides are already empty.
    ClearRace();
    if (auto* service = LiveService()) {
        const platform::engine::Ref<RaceTrack> self(*this);
        // The slots are filled before the current players are read, and the callbacks hold a Ref
        // so that a call after the track is gone does nothing.
        service->NewPlayerAdded = [self](const Service::PlayerPtr& player) {
            if (auto* track = self.Get()) {
                track->AddPlayer(player);
            }
        };
        service->OnRoundEndTimeReceived = [self](const Service::Service::RoundEndTime& end) {
            if (auto* track = self.Get()) {
                track->AddRoundTime(end);
            }
        };
    }
    AssignPlayers(false);
}

void RaceTrack::AssignPlayers(bool reassign) {
    // AddPlayer ignores everyone once both sides are taken, so replacing a complete pair requires
    // emptying them first.
    if (reassign) {
        _userPlayer.reset();
        _opponentPlayer.reset();
    }
    auto* service = LiveService();
    if (!service) {
        return;
    }
    // A copy: a RaceStarted handler may change the service's players.
    const auto players = service->Players();
    for (const auto& player : players) {
        AddPlayer(player);
    }
}

void RaceTrack::AddPlayer(const Service::PlayerPtr& player) {
    // While one side is still empty, another player for the filled side replaces the one there;
    // once both are set the pair is fixed and RaceStarted cannot be raised again for it.
    if (!player || IsPlayersReady()) {
        return;
    }
    if (player->IsUser()) {
        _userPlayer = player;
        if (auto* stack = playerStack.Get()) {
            stack->Initialize(player->Progress);
        }
        if (auto* avatar = playerAvatar.Get()) {
            avatar->Initialize(player);
        }
    } else {
        _opponentPlayer = player;
        if (auto* stack = opponentStack.Get()) {
            stack->Initialize(player->Progress);
        }
        if (auto* avatar = opponentAvatar.Get()) {
            avatar->Initialize(player);
        }
    }
    // Reached only by the call that completes the pair. Ranks are drawn before RaceStarted, so its
    // handlers find both avatars up to date.
    if (IsPlayersReady()) {
        if (auto* avatar = playerAvatar.Get()) {
            avatar->UpdateAppearance(_userPlayer->Place);
        }
        if (auto* avatar = opponentAvatar.Get()) {
            avatar->UpdateAppearance(_opponentPlayer->Place);
        }
        RaceStarted.Raise();
    }
}

void RaceTrack::AddRoundTime(const std::optional<foundation::DateTime>& end) {
    if (auto* timer = gameTimer.Get(); timer && end) {
        timer->Play(*end);
    }
}

void RaceTrack::FadeIn(double duration) {
    // An earlier fade would go on writing the same alpha, so it ends before a new one starts or
    // the alpha is set directly.
    _fade.Kill();
    auto* group = content.Get();
    if (!group) {
        return;
    }
    if (duration <= 0) {
        group->SetAlpha(1);
        return;
    }
    const platform::engine::Ref<platform::ui::CanvasGroup> target(*group);
    // Starts from the current alpha after a delay of 0.5, so FadeIn(1) on a cleared race is fully
    // visible about 1.5 seconds after the call.
    _fade = platform::tween::Tweens::Float(group->Alpha(), 1, duration, [target](double alpha) {
                if (auto* g = target.Get()) {
                    g->SetAlpha(alpha);
                }
            }).SetDelay(0.5);
}

double RaceTrack::Visibility() const {
    auto* group = content.Get();
    return group ? group->Alpha() : 0;
}

void RaceTrack::ClearRace() {
    // The fade is killed before the alpha is zeroed; a running one would make the cleared race
    // visible again.
    _fade.Kill();
    if (auto* group = content.Get()) {
        group->SetAlpha(0);
    }
    for (ChipsStack* stack : {playerStack.Get(), opponentStack.Get()}) {
        if (stack) {
            stack->Clear();
        }
    }
    for (PlayerAvatar* avatar : {playerAvatar.Get(), opponentAvatar.Get()}) {
        if (avatar) {
            // The next race may begin with the same places, and the plates are then set anew
            // instead of being skipped as unchanged.
            avatar->ResetRank();
        }
    }
    _userPlayer.reset();
    _opponentPlayer.reset();
    if (auto* timer = gameTimer.Get()) {
        timer->Clear();
    }
    if (auto* lights = lightsController.Get()) {
        lights->Clear();
    }
    if (auto* result = gameResult.Get()) {
        result->Clear();
    }
}

void RaceTrack::GameFinished(const std::string& userRank) {
    const auto parsed = Competition2Shared::Reading::PlainParse(userRank);
    // A number outside the 32-bit range becomes rank 0 instead of being cut to some other rank:
    // "3000000000" gives 0, "2" gives 2.
    const auto rank =
        parsed >= INT32_MIN && parsed <= INT32_MAX ? static_cast<std::int32_t>(parsed) : 0;
    if (auto* result = gameResult.Get()) {
        result->PlayAnimations(rank);
    }
    if (auto* timer = gameTimer.Get()) {
        timer->Stop();
    }
}

void RaceTrack::Update() {
    if (!IsPlayersReady()) {
        return;
    }
    // Local copies keep both players alive through the calls below, even if one of them empties
    // the members.
    const auto user = _userPlayer;
    const auto opponent = _opponentPlayer;
    if (auto* stack = playerStack.Get()) {
        stack->UpdateStack(user->Progress);
        stack->SetParticlesVisibility(user->Place == 1);
    }
    if (auto* stack = opponentStack.Get()) {
        stack->UpdateStack(opponent->Progress);
        stack->SetParticlesVisibility(opponent->Place == 1);
    }
    if (auto* avatar = playerAvatar.Get()) {
        avatar->UpdateAppearance(user->Place);
    }
    if (auto* avatar = opponentAvatar.Get()) {
        avatar->UpdateAppearance(opponent->Place);
    }
    UpdateClock();
}

void RaceTrack::UpdateClock() {
    auto* timer = gameTimer.Get();
    auto* lights = lightsController.Get();
    // Whole minutes left, rounded down: 75 seconds give 1 and 45 give 0. Without a playing timer
    // the value is -1, which matches neither lit minute, so timer and lights are hidden.
    const long minutes =
        timer && timer->IsPlaying() ? static_cast<long>(timer->Remaining().count() / 60 % 60) : -1;
    if (timer) {
        timer->SetVisibility(minutes == 0 || minutes == 1);
    }
    if (!lights) {
        return;
    }
    if (minutes == 0) {
        // Evaluated each frame, so the lights swing over when the lead changes during the last
        // minute. Any place but 1 counts as the opponent leading.
        lights->PointAt(_userPlayer->Place == 1 ? LightsController::Direction::Left
                                                : LightsController::Direction::Right);
    } else if (minutes == 1) {
        lights->PlaySwingAnimation();
    } else {
        lights->Clear();
    }
}

void RaceTrack::OnDestroy() {
    // The service can outlive the track, so its slots are emptied here.
    if (auto* service = LiveService()) {
        service->NewPlayerAdded = nullptr;
        service->OnRoundEndTimeReceived = nullptr;
    }
}

}  // namespace features::competitions::HighrollerDuel
