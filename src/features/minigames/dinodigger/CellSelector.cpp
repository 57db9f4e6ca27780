/*
 * Holds one chosen tile and shows or hides its own object along with it. A button tap sends the
 * tile out through OnGameAction, then closes the menu.
 */
#include "features/minigames/dinodigger/CellSelector.h"

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "features/minigames/dinodigger/Tile.h"
#include "platform/engine/Object.h"

namespace features::minigames::DinoDigger {

void CellSelector::Initialize() {
    Hide();
}

void CellSelector::ShowMenu(Tile& tile) {
    // Only a visible menu over the same tile closes; a tap on another tile moves the target there.
    if (_target.Get() == &tile && GetObject().ActiveSelf()) {
        Hide();
        return;
    }
    SoundController::Play(SfxList::move_to_field);
    _target = platform::engine::Ref<Tile>(tile);
    _position = tile.position + offset;
    GetObject().SetActive(true);
}

void CellSelector::Hide() {
    _target = nullptr;
    GetObject().SetActive(false);
}

void CellSelector::OnTapShovel() {
    Raise(GameActions::DigUp);
}

void CellSelector::OnTapDetector() {
    Raise(GameActions::Detector);
}

void CellSelector::Raise(std::string_view action) {
    if (auto* tile = _target.Get()) {
        OnGameAction.Raise(action, *tile);
    }
    // Hiding comes last, so Target() still gives the tile while the handlers start to run.
    Hide();
}

}  // namespace features::minigames::DinoDigger
