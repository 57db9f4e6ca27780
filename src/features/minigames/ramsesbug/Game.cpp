/*
 * Carries one play from the locked controls to the end of its replay. ShrinkAndSend waits for the
 * bar to shrink, sends its positions and passes the answer to StartGame, which feeds the field
 * animator. The animator's completion event then leads to OnGameFinished. _replaying records
 * whether this game started the replay.
 */
#include "features/minigames/ramsesbug/Game.h"

#include <memory>

#include "features/minigames/ramsesbug/BugBar.h"
#include "features/minigames/ramsesbug/FieldAnimator.h"
#include "features/minigames/ramsesbug/Prize.h"
#include "features/minigames/ramsesbug/RamsesBugLogChannel.h"
#include "features/minigames/ramsesbug/RamsesBugRequests.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "foundation/Log.h"
#include "platform/ui/Image.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RamsesBug {

void Game::Awake() {
    WakeStep();
}

void Game::WakeStep() {
    auto* animator = fieldAnimator.Get();
    if (!animator) {
        return;
    }
    const platform::engine::Ref<Game> self(this);
    _completed = animator->simulationComplete.SubscribeScoped([self] {
        // Both games may share the animator: only the one that started the replay ends it.
        if (auto* game = self.Get(); game && game->_replaying) {
            game->_replaying = false;
            game->OnGameFinished();
        }
    });
}

void Game::Setup() {
    WallUi::FadeGraphic(backdrop.Get(), 1, BackdropFadeSeconds);
}

void Game::StartGame(const PlayResponse& response) {
    if (!response.BallData) {
        foundation::Log::Warning("Wall play answer without BallData; no replay", LogChannelName);
        return;
    }
    WallUi::PlayTrack(jukebox, "Counter");
    WallUi::PlayTrackAfter(jukebox, "Release Balls", 1.0);
    // Stored before the replay starts, because OnGameFinished can already run inside Simulate.
    WinAmount = response.BallData->PrizeSum;
    auto* animator = fieldAnimator.Get();
    if (!animator) {
        return;
    }
    animator->SetPositionData(response.BallData->Paths);
    animator->SetCollisionData(response.BallData->Collisions);
    if (auto* bar = bugBar.Get()) {
        animator->SetupSimulation(bar->PlacedBugs());
    }
    // Has to precede Simulate, which raises simulationComplete before returning when the paths
    // hold no frames. With unreadable data it stays false; otherwise the flag would wait for a
    // completion that this play never raises.
    _replaying = animator->HasPaths();
    animator->Simulate();
}

void Game::SetupPrizes(const std::vector<std::int64_t>& amounts) {
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (auto* prize = prizes[i].Get()) {
            // Each prize gets the whole list and its own index.
            prize->SetupField(amounts, i);
        }
    }
}

template <class Request>
void Game::ShrinkAndSend() {
    auto* bar = bugBar.Get();
    if (!bar) {
        return;
    }
    if (auto* button = playButton.Get()) {
        button->SetInteractable(false);
    }
    bar->SetInteractable(false);
    const platform::engine::Ref<Game> self(this);
    bar->Shrink([self] {
        auto* game = self.Get();
        // The game and its bar are looked up again, since either may be gone by the time the
        // shrinking ends.
        auto* shrunk = game ? game->bugBar.Get() : nullptr;
        if (!shrunk) {
            return;
        }
        game->_sentPositions = shrunk->BugPositions();
        std::make_shared<Request>(game->_sentPositions)->Request([self](const auto& response) {
            if (auto* played = self.Get(); played && response) {
                played->StartGame(*response);
            }
        });
    });
}

// The template's body is in this source file, so each request type used by a variant elsewhere
// needs its instantiation here.
template void Game::ShrinkAndSend<PlayNormalRequest>();
template void Game::ShrinkAndSend<PlayRiskRequest>();

}  // namespace features::minigames::RamsesBug
