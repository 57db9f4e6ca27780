/*
 * Fills an inventory tile from an Item and builds the picture addresses and translation slugs from
 * a type and rarity. SetItem passes pictures and amount to the widgets and keeps a copy, which
 * Data() hands to the scene; widgets left unset are skipped.
 */
#include "features/collection/vovedarowheel/InventoryItem.h"

#include <string>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::collection::VovedaroWheel {

std::string StillPictureAddress(CreditType type, Rarity rarity) {
    return "vovedarowheel/graphics/inventory/still/" + ToLowerString(type) + "/" +
           ToLowerString(rarity);
}

std::string AnimatedPictureAddress(CreditType type, Rarity rarity) {
    return "vovedarowheel/graphics/inventory/animated/" + ToLowerString(type) + "/" +
           ToLowerString(rarity);
}

std::string ItemNameSlug(CreditType type, Rarity rarity) {
    return "vovedaro-wheel." + ToLowerString(type) + "_" + ToLowerString(rarity);
}

void InventoryItem::SetItem(const Item& item) {
    if (auto* image = itemImg.Get()) {
        image->SetAddress(StillPictureAddress(item.Type, item.Rarity));
    }
    if (auto* animated = itemAnim.Get()) {
        animated->SetAddress(AnimatedPictureAddress(item.Type, item.Rarity));
    }
    UpdateAmount(item.Amount);
    _data = item;
}

// Changes the label alone: called on its own, it leaves Data().Amount as it was. An amount of 3
// shows "3"; 0 or less hides the text object.
void InventoryItem::UpdateAmount(int amount) {
    if (auto* text = amountTxt.Get()) {
        text->SetText(std::to_string(amount));
        text->GetObject().SetActive(amount > 0);
    }
}

void InventoryItem::SetSelected(bool state) {
    _selected = state;
    if (auto* box = selectionBox.Get()) {
        box->SetActive(state);
    }
}

}  // namespace features::collection::VovedaroWheel
