/*
 * Slides a suitcase's shadow sideways with the lamp on each Update, as long as its owner lets it
 * move and it is active.
 */
#include "features/minigames/richspoils/SuitcaseShadow.h"

#include <cmath>

#include "features/minigames/richspoils/Lamp.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RichSpoils {

void SuitcaseShadow::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

double SuitcaseShadow::TargetX() const {
    // With the range -6 to 6, time 1 gives -6, time 0.5 gives 0, and times 0 and 2 both give 6.
    return rangePosition.x +
           (rangePosition.y - rangePosition.x) * std::fabs(1 - Lamp::CurrentTime());
}

void SuitcaseShadow::Follow() {
    if (!CanMove || !GetObject().ActiveInHierarchy()) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition({TargetX(), rect.AnchoredPosition().y});
}

}  // namespace features::minigames::RichSpoils
