#pragma once
// VovedaroWheel::InventoryItem: one tile of the inventory scene (namespace
// features::collection::VovedaroWheel): the item's still and animated pictures, its amount (shown
// only above 0) and a selection box. A tap raises OnItemClicked with the tile.
//
// Rules: main thread only.

#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableSpriteSheetAnimator;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}

namespace features::collection::VovedaroWheel {

class InventoryItem : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> itemImg;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> itemAnim;
    platform::engine::Ref<foundation::SkinableText> amountTxt;
    platform::engine::Ref<platform::engine::Object> selectionBox;

    platform::engine::Event<InventoryItem&> OnItemClicked;

    const Item& Data() const { return _data; }
    void SetItem(const Item& item);
    void UpdateAmount(int amount);
    void SetSelected(bool state);
    bool Selected() const { return _selected; }
    void OnClick() { OnItemClicked.Raise(*this); }

protected:
    void Awake() override { SetSelected(false); }

private:
    Item _data;
    bool _selected = false;
};

// "vovedarowheel/graphics/inventory/still/token/r1" and its animated twin.
std::string StillPictureAddress(CreditType type, Rarity rarity);
std::string AnimatedPictureAddress(CreditType type, Rarity rarity);
// "vovedaro-wheel.token_r1".
std::string ItemNameSlug(CreditType type, Rarity rarity);

}  // namespace features::collection::VovedaroWheel
