/*
 * Builds one line of text from the feature's inventory and its last selection, and writes it when
 * it differs from the previous one. Update does the work; the two helpers supply the kind text and
 * the button word.
 */
#include "features/collection/vovedarowheel/VovedaroWheelLine.h"

#include <string>

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"

namespace features::collection::VovedaroWheel {

namespace {

std::string VovedaroWheelLineKindText(const Item& item) {
    return ToLowerString(item.Type) + " " + ToLowerString(item.Rarity);
}

// The claim is tested first, so an item with 10 uses and amount 0 reads "claim", not "shop".
std::string ButtonText(const Item& item) {
    if (item.UsageCount >= Feature::UsageGoal) {
        return "claim";
    }
    return item.Amount == 0 ? "shop" : "spin";
}

}  // namespace

void VovedaroWheelLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || feature->Inventory().empty()) {
        _last.Clear();
        return;
    }
    std::string text = "Fortune wheel: ";
    const char* separator = "";
    for (const auto& item : feature->Inventory()) {
        text += separator + VovedaroWheelLineKindText(item) + " x" + std::to_string(item.Amount) +
                " " + std::to_string(item.UsageCount) + "/" + std::to_string(Feature::UsageGoal);
        separator = ", ";
    }
    if (const auto& selected = feature->LastSelectedItem()) {
        // The selection is a stored copy, so its live entry is looked up for current numbers;
        // without one the button part is left out.
        if (const auto* item = feature->FindItem(selected->Type, selected->Rarity)) {
            text += " | " + VovedaroWheelLineKindText(*item) + ": " + ButtonText(*item);
        }
    }
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::collection::VovedaroWheel
