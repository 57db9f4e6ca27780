/*
 * Reports the wall event as text in the player view by polling. Each Update rebuilds the lines
 * from the event and from the components of the running game scene, and a LastLine per kind of
 * line holds back repeats. The bug line needs only the event, while the bet, placement and replay
 * lines also need the scene.
 */
#include "features/minigames/ramsesbug/RamsesBugLine.h"

#include <string>
#include <vector>

#include "features/minigames/ramsesbug/FieldAnimator.h"
#include "features/minigames/ramsesbug/Game.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RiskGame.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "features/minigames/ramsesbug/WinOverlay.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::RamsesBug {

namespace {

template <class T>
std::vector<T*> InScene() {
    // Without a running game scene the list is empty, so loops over it do nothing.
    auto* scene = ui::player::RunningScene(Event::GameSceneAddress);
    return scene ? scene->FindComponents<T>(true) : std::vector<T*>{};
}

std::string Joined(const std::vector<int>& positions) {
    std::string text;
    for (const int position : positions) {
        text += (text.empty() ? "" : ", ") + std::to_string(position);
    }
    return text;
}

}  // namespace

void RamsesBugLine::Update() {
    const auto* event = Event::Instance();
    // A maximum of 0 means no usable data yet. Clearing the memory lets the same text be written
    // again once data is back.
    if (!event || event->MaxBugs() <= 0) {
        _state.Clear();
    } else {
        const std::string state =
            "Wall: " + std::to_string(event->BugsCollected()) + "/" +
            std::to_string(event->MaxBugs()) + " bugs | " +
            std::to_string(foundation::ExtensionMethods::ToPercentRound(event->BugProgress())) +
            "%";
        if (_state.Changed(state)) {
            WriteLine(state);
        }
    }
    // Leaving the scene forgets its three lines, so an identical bet or placement in the next
    // visit is reported again.
    if (!ui::player::RunningScene(Event::GameSceneAddress)) {
        _bet.Clear();
        _placed.Clear();
        _replay.Clear();
        return;
    }
    for (auto* risk : InScene<RiskGame>()) {
        // Without a confirmed bet the remembered line stays, so confirming the same figures again
        // writes nothing.
        if (const auto& bet = risk->ConfirmedBet()) {
            const std::string text = "Wall: risk bet " + WallUi::Grouped(bet->bet) + " (" +
                                     std::to_string(bet->percent) + "%) | max win " +
                                     WallUi::Grouped(bet->maxWin);
            if (_bet.Changed(text)) {
                WriteLine(text);
            }
        }
    }
    for (auto* game : InScene<Game>()) {
        if (!game->SentPositions().empty()) {
            const std::string text = "Wall: placed " + Joined(game->SentPositions());
            if (_placed.Changed(text)) {
                WriteLine(text);
            }
        }
    }
    for (auto* overlay : InScene<WinOverlay>()) {
        const auto animators = InScene<FieldAnimator>();
        // The line waits for the overlay's amount, because it joins the win with the replay's
        // figures; Shown is dereferenced below and must hold a value.
        if (!overlay->Shown() || animators.empty()) {
            continue;
        }
        // The figures come from the first animator found.
        const auto* animator = animators.front();
        const std::string text = "Wall: replay " + std::to_string(animator->PathCount()) +
                                 " paths | " + std::to_string(animator->FrameCount()) +
                                 " frames | " + std::to_string(animator->MarkedFrames()) +
                                 " hits | won " + WallUi::Grouped(*overlay->Shown());
        if (_replay.Changed(text)) {
            WriteLine(text);
        }
    }
}

}  // namespace features::minigames::RamsesBug
