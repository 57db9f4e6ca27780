/*
 * Activates the switch view first and then sets the place icon: place 2 loads
 * "derby/game/game_ui/vxq_rank2", while place 0 only hides the icon and loads nothing.
 */
#include "features/competitions/derby/FinishView.h"

#include <string>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::competitions::Derby {

void FinishView::Activate(int place) {
    SwitchViewController::Activate(false);
    auto* icon = placeIcon.Get();
    if (!icon) {
        return;
    }
    icon->GetObject().SetActive(place != 0);
    if (place != 0) {
        icon->SetAddress(std::string(RankImage) + std::to_string(place));
    }
}

}  // namespace features::competitions::Derby
