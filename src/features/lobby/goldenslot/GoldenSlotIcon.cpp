/*
 * Shows the round thumbnail of the first golden game and starts that game on a tap. Awake picks
 * the game once, and ActualClick relies on that choice.
 */
#include "features/lobby/goldenslot/GoldenSlotIcon.h"

#include "core/data/Game.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/goldenslot/GoldenSlotLogChannel.h"
#include "foundation/LogChannels.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GoldenSlot {

void GoldenSlotIcon::Awake() {
    DefaultButton::Awake();
    auto* feature = Feature::Instance();
    if (!feature || feature->GoldenSlots().empty()) {
        return;
    }
    // Holding a shared pointer keeps the game alive when a later answer replaces the list; the
    // icon does not follow such changes.
    _game = feature->GoldenSlots().front().first;
    if (gameIcon) {
        gameIcon->LoadUrl(_game->RoundThumbnailUrl())
            .Forget(features::lobby::GoldenSlot::LogChannelName);
    }
}

void GoldenSlotIcon::ActualClick() {
    if (_game) {
        _game->Play();
    }
}

}  // namespace features::lobby::GoldenSlot
