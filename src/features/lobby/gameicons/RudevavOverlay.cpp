/*
 * Connects the overlay template to the tile's game, and cycles the partner variant's decoration
 * objects on a timer of its own.
 */
#include "features/lobby/gameicons/RudevavOverlay.h"

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::lobby::GameIcons {

void RudevavOverlay::Initialize(GameIcon& parentGameIcon) {
    const auto& game = parentGameIcon.Game();
    if (!label || !game || game->Rudevavs().empty()) {
        return;
    }
    // Activation comes first because Init starts the switching only on an object active in the
    // hierarchy.
    label->GetObject().SetActive(true);
    label->Init(game->Rudevavs().front());
}

void PartnerRudevavOverlay::OnEnable() {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "partner-rudevav-bows", [this] { ShowNextFrame(); }, StepSeconds, -1);
}

void PartnerRudevavOverlay::ShowNextFrame() {
    if (bows.empty()) {
        return;
    }
    for (std::size_t i = 0; i < bows.size(); ++i) {
        if (bows[i]) {
            bows[i]->SetActive(static_cast<int>(i) == _step);
        }
    }
    // With three bows the steps go 0, 1, 2, 0; enabling does not reset the value, so the cycle
    // resumes where it stopped.
    _step = (_step + 1) % static_cast<int>(bows.size());
}

}  // namespace features::lobby::GameIcons
