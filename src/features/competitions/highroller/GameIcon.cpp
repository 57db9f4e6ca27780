/*
 * Shows one game and starts it on a tap. SetGame stores the shared game that ActualClick plays
 * later, so a tap before a game is set does nothing.
 */
#include "features/competitions/highroller/GameIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "features/competitions/highroller/EnterAnimation.h"
#include "features/competitions/highroller/HighrollerLogChannel.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "platform/engine/Object.h"
#include "ui/RemoteImage.h"

namespace features::competitions::Highroller {

void GameIcon::SetGame(std::shared_ptr<core::data::Data::Game> game) {
    _game = std::move(game);
    if (!_game) {
        return;
    }
    if (slotIcon) {
        slotIcon->LoadUrl(_game->RoundThumbnailUrl()).Forget(std::string(LogChannelName));
    }
    // front() needs a list that is not empty, so the label is filled only for a game that reports
    // a rudevav.
    if (label && _game->HasRudevav()) {
        label->Init(_game->Rudevavs().front());
    }
}

// Looked up on first use and then kept; while none is found the result is null and each call
// searches again.
EnterAnimation* GameIcon::Animation() {
    if (!_enterAnimation) {
        _enterAnimation = GetObject().GetComponent<EnterAnimation>();
    }
    return _enterAnimation;
}

void GameIcon::ActualClick() {
    if (_game) {
        _game->Play();
    }
}

}  // namespace features::competitions::Highroller
