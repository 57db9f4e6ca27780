/*
 * Picks the right-hand part of the play bar from the active play scene and its game, and passes a
 * tap on the centre on to the feature bar; no active scene or no game means the default part.
 */
#include "features/lobby/featurebar/BottomBar.h"

#include "core/data/Game.h"
#include "features/lobby/featurebar/FeatureBarServices.h"
#include "platform/engine/Object.h"

namespace features::lobby {

void BottomBar::UpdateRudevavDisplay() {
    bool rudevav = false;
    if (IsPlaySceneActive()) {
        const auto game = PlaySceneGame();
        rudevav = game && game->HasRudevav();
    }
    // Recorded before the parts are touched, so the mode is right even when both are absent.
    _rudevavMode = rudevav;
    if (auto* part = rightContentDefault.Get()) {
        part->SetActive(!rudevav);
    }
    if (auto* part = rightContentRudevav.Get()) {
        part->SetActive(rudevav);
    }
}

void BottomBar::OnTapCenter() {
    ShowFeatureBarScene();
}

}  // namespace features::lobby
