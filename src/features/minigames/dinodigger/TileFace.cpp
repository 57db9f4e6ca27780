/*
 * Derives a tile's box colour and label from the Tile's current state on each LateUpdate, keeping
 * no state of its own; a missing tile leaves both as they were.
 */
#include "features/minigames/dinodigger/TileFace.h"

#include <string>

#include "features/minigames/dinodigger/Tile.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace features::minigames::DinoDigger {

void TileFace::LateUpdate() {
    const auto* shown = tile.Get();
    if (!shown) {
        return;
    }
    const auto& data = shown->Data();
    const bool open = shown->ImageShown() && !shown->Pulsing();
    // True for a pulsing bone as well, so its label shows too; it also implies that data is set,
    // which the label below relies on.
    const bool bone = data && !data->IsEmpty() && shown->ImageShown();
    platform::engine::Color color{0.55, 0.4, 0.22, 1};
    if (shown->Pulsing()) {
        color = {0.75, 0.65, 0.35, 1};
    } else if (open) {
        color = bone ? platform::engine::Color{0.95, 0.93, 0.85, 1}
                     : platform::engine::Color{0.8, 0.72, 0.55, 1};
    } else if (shown->LastStatus() == TileStatus::Dig) {
        color = {0.3, 0.2, 0.1, 1};
    }
    if (auto* box = image.Get()) {
        box->SetColor(color);
    }
    if (auto* text = label.Get()) {
        text->SetText(bone ? data->Shape + "/" + data->Part : std::string());
    }
}

}  // namespace features::minigames::DinoDigger
