#pragma once
// PurchasedScene: the purchase-result popup "shop/Scenes/Purchased/Purchased" (namespace
// features::shop::ShopV2). It lists the goods of the close answer (parameter
// "purchaseResponse", a ClosePurchaseResponse) and, while the payment bar runs, the bar with the
// next threshold's reward and the amount still to pay ("currencyAmount"). The shop button
// closes it.
//
// More than MaxGoodsInRow goods widen the goods' background by one item width each. Once every
// threshold is reached the next line is hidden, the bar moves up to y -11 and the reward's name
// reads "-". A close answer without an enabled bar shows the goods only.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::ui {
class RectTransform;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::shop::ShopV2 {

class Bar;

class PurchasedScene : public core::scenes::SceneController {
public:
    static constexpr int MaxGoodsInRow = 7;
    static constexpr double CompletedBarY = -11;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> rewards;
    // One goods item: a RewardItem on the template's root.
    platform::engine::TemplateBuilder rewardItemPrefab;
    platform::engine::Ref<platform::engine::Object> paymentBarContainer;
    platform::engine::Ref<platform::engine::Object> nextContainer;
    platform::engine::Ref<Bar> paymentBar;
    platform::engine::Ref<ui::LocalizedText> nextRewardText;
    platform::engine::Ref<ui::RewardItem> nextRewardItem;
    platform::engine::Ref<ui::DefaultButton> shopButton;
    platform::engine::Ref<foundation::SkinableText> nextRewardItemName;
    platform::engine::Ref<platform::engine::Object> contentBackground;
    platform::engine::Ref<platform::engine::Object> paymentBarContent;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::shop::ShopV2
