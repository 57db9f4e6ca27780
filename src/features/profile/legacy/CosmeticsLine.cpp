/*
 * Builds a one-line summary of the cosmetics selection on each Update and writes it only when it
 * differs from the last one.
 */
#include "features/profile/legacy/CosmeticsLine.h"

#include <string>

#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/ProfileOverlay.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::profile::Profile {

void CosmeticsLine::Update() {
    auto* overlay = Profile::Current();
    auto* list = overlay ? overlay->cosmeticsList.Get() : nullptr;
    auto* save = list ? list->saveButton.Get() : nullptr;
    if (!list || !save || !list->Loaded()) {
        // Forgets the last line while there is no loaded list, so the next loaded list is compared
        // afresh.
        _last.Clear();
        return;
    }
    std::string choice;
    for (const auto& cosmetic : list->SelectedCosmetics()) {
        // The separator goes in front of every slug but the first: "a" and "b" become "a | b".
        choice += (choice.empty() ? "" : " | ") + cosmetic.ItemSlug;
    }
    const std::string action = save->GetObject().ActiveSelf()
                                   ? std::string("save")
                                   : "buy " + std::to_string(list->TotalCost()) + " jokers";
    const std::string line =
        "Cosmetics: " + (choice.empty() ? std::string("none") : choice) + " | " + action;
    if (_last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::profile::Profile
