/*
 * Shows one of two optional scene objects and hides the other; an unset pointer is simply skipped.
 */
#include "features/social/mailbox/FilterButton.h"

#include "platform/engine/Object.h"

namespace features::social::Mailbox::Scenes {

void FilterButton::Set(bool isActive) {
    if (active) {
        active->SetActive(isActive);
    }
    if (inactive) {
        inactive->SetActive(!isActive);
    }
}

}  // namespace features::social::Mailbox::Scenes
