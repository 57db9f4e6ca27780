#include "features/minigames/richspoils/Door.h"

#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

void Door::Set(bool open) {
    _open = open;
    if (auto* shown = opened.Get()) {
        shown->SetActive(open);
    }
    if (auto* shut = closed.Get()) {
        shut->SetActive(!open);
    }
}

}  // namespace features::minigames::RichSpoils
