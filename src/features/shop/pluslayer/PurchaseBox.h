#pragma once
// PurchaseBox: one offer of the Plus layer (namespace features::shop::PlusLayer): its chip
// total and breakdown, a picture, its buy button, a check mark once bought, and a detail view
// of its rewards.
//
//   box.Initialize(item, /*isBought*/ false, /*isDisabled*/ false, "slot-race");
//   box.ShowDetails();     // rows of two short rewards; cosmetics and long rewards alone
//
// The buy button shows only while the box is neither bought nor disabled, and buys the offer
// product of MobileUsdPrice with the item's slug and no cart id. The double offer's picture
// reads "double-chips" for every "normal" in the slug; the slug itself stays as received. A
// disabled box that is not bought draws at half opacity.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/shop/pluslayer/PlusLayerParams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class BuyButton;
class LocalizedText;
class RemoteImage;
class RewardItem;
}  // namespace ui

namespace features::shop::PlusLayer {

class RewardRow;

class PurchaseBox : public platform::engine::Component {
public:
    using RowBuilder = platform::engine::Object& (*)(platform::engine::Object& parent);
    using RewardBuilder = RewardRow& (*)(platform::engine::Object& parent);

    // --- Set in the scene
    bool singleOffer = false;
    platform::engine::Ref<ui::BuyButton> buyButton;
    platform::engine::Ref<platform::engine::Object> checkmark;
    platform::engine::Ref<ui::LocalizedText> title;
    platform::engine::Ref<ui::LocalizedText> subTitle;
    platform::engine::Ref<ui::RemoteImage> rewardTeaser;
    platform::engine::Ref<platform::engine::Object> info;
    platform::engine::Ref<ui::RewardItem> avatarAnimation;
    platform::engine::Ref<platform::engine::Object> details;
    platform::engine::Ref<platform::engine::Object> content;
    platform::engine::Ref<platform::ui::CanvasGroup> canvasGroup;
    RowBuilder rowPrefab = nullptr;
    RewardBuilder rewardLongPrefab = nullptr;
    RewardBuilder rewardShortPrefab = nullptr;

    void Initialize(const PlusLayerShopItem& item, bool isBought, bool isDisabled,
                    const std::string& eventTheme);
    void ShowDetails();
    void HideDetails();
    void CreateDetails();

    const std::optional<PlusLayerShopItem>& Item() const { return _plusShopItem; }
    // "plus-layers/<theme>/<picture slug>.png"; empty before Initialize.
    const std::string& PictureAddress() const { return _pictureAddress; }

private:
    std::optional<PlusLayerShopItem> _plusShopItem;
    std::string _pictureAddress;
};

}  // namespace features::shop::PlusLayer
