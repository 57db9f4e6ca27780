#pragma once
// VovedaroWheel::MainScene: the inventory overlay "vovedarowheel/scenes/mainscene" (namespace
// features::collection::VovedaroWheel). One tile per inventory entry, made when the scene
// opens; the selected item's name, picture, use bar and one main button: spin (peek, then the
// wheel), claim the free next-rarity item (10 uses or more: the flyer flies, then the claim)
// or, with no item left, the token shop. The buy button routes the selected tile's own kind
// and rarity. Offers are blocked for 20 s after opening; a won prize shows its popup first.
//
// Selection: the remembered item's tile, else the first with items, else the first tile.
//
// Rules: main thread only. Follows the feature's Updated and sound switch while it lives.

#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableSpriteSheetAnimator;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class Jukebox;
class LocalizedText;
}  // namespace ui

namespace features::collection::VovedaroWheel {

class Feature;
class InventoryItem;
class ProgressBar;

class MainScene : public core::scenes::SceneController {
public:
    enum class OpenButtonStates { SpinWheel = 0, ClaimFreeToken = 1, OpenTokenShop = 2 };
    static constexpr const char* OpenPicture = "vovedarowheel/graphics/common/btn_open";
    static constexpr const char* OpenDisabledPicture =
        "vovedarowheel/graphics/common/btn_open_disabled";
    static constexpr const char* SpinNowSlug = "vovedaro-wheel.inventory_spin_now";
    static constexpr const char* BonusInfoSlug = "vovedaro-wheel.inventory_bonus_info";
    static constexpr double FlySeconds = 0.8;
    // The buy button's picture material runs this from 0 to 1 when it shines.
    static constexpr const char* ShineProperty = "_ShinePosition";
    static constexpr double ShineSeconds = 1.5;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> inventoryContainer;
    platform::engine::Ref<ui::LocalizedText> itemPreviewTxt;
    // The selected item's animated picture, and the next rarity's that flies in on a claim.
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> itemPreviewImg;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> nextItemFlyerImg;
    platform::engine::Ref<ProgressBar> progressBar;
    platform::engine::Ref<ui::DefaultButton> openButton;
    platform::engine::Ref<ui::LocalizedText> openButtonTxt;
    platform::engine::Ref<foundation::SkinableImage> openButtonImage;
    platform::engine::Ref<ui::DefaultButton> buyButton;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Initialize(const core::scenes::SceneParameter& parameter) override;

    void OnOpenButtonClicked();
    void OnBuyButtonClicked();
    void Help();
    void OnOpenPrizePoolButtonClicked();
    void OnItemClicked(InventoryItem& tile);
    void OnDataUpdate(Feature& feature);
    void OnSoundStatusChanged(bool active);

    void SelectItem(InventoryItem* tile);
    void SelectDefaultItem();
    InventoryItem* GetInventoryItem(CreditType type, Rarity rarity) const;
    void UpdateInventoryItems();
    void UpdatePreviewState();
    void UpdatePreview();
    void ControlBuyButton(const Item& item);
    void PlayFlyerAnimation(CreditType type, Rarity rarity);

    const std::vector<InventoryItem*>& InventoryItems() const { return _inventoryItems; }
    InventoryItem* SelectedItem() const { return _selectedItem; }
    OpenButtonStates OpenBtnState() const { return _openBtnState; }
    // The buy button's shine runs (0.5 s after an item without amount was selected).
    bool BuyButtonShining() const { return _shining; }
    bool FlyerAnimating() const { return _flying; }

private:
    void BuyButtonShine();
    InventoryItem& MakeTile(const Item& item);

    std::vector<InventoryItem*> _inventoryItems;
    InventoryItem* _selectedItem = nullptr;
    OpenButtonStates _openBtnState = OpenButtonStates::SpinWheel;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _sound;
    int _shineTicket = 0;
    bool _shining = false;
    bool _flying = false;
};

}  // namespace features::collection::VovedaroWheel
