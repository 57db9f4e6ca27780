/*
 * Switches a feature card between its two looks, driven by the single flag `available`.
 */
#include "features/profile/legacy/ProfileFeature.h"

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace features::profile::Profile {

void ProfileFeature::Awake() {
    SetAvailable(available);
}

// Each Ref is optional: a card without, say, a big icon skips that step and still switches the
// rest.
void ProfileFeature::SetAvailable(bool value) {
    available = value;
    if (auto* active = activeContent.Get()) {
        active->SetActive(value);
    }
    if (auto* inactive = inactiveContent.Get()) {
        inactive->SetActive(!value);
    }
    if (auto* icon = bigIcon.Get()) {
        auto color = icon->GetColor();
        color.a = value ? 1 : 0.5;
        icon->SetColor(color);
    }
}

}  // namespace features::profile::Profile
