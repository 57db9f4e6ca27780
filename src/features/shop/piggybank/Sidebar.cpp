/*
 * Writes three counters into the scene's labels; a setter whose label is not set does nothing.
 */
#include "features/shop/piggybank/Sidebar.h"

#include <string>

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::Piggybank {

void Sidebar::SetStamps(int amount) {
    if (auto* text = stamps.Get()) {
        text->SetText(std::to_string(amount) + "/6");
    }
}

void Sidebar::SetSpins(int amount) {
    if (auto* text = spins.Get()) {
        // Only the number is supplied here; the wording around it belongs to the LocalizedText.
        text->SetReplacements("amount", std::to_string(amount), "", "");
    }
}

void Sidebar::SetFreeHammer(int amount) {
    auto* text = freeHammer.Get();
    auto* item = freeHammerItem.Get();
    if (!text || !item) {
        return;
    }
    // Zero hides the whole item, though its text is still set, to "0 x".
    item->SetActive(amount != 0);
    text->SetText(std::to_string(amount) + " x");
}

}  // namespace features::shop::Piggybank
