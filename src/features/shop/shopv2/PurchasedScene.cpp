/*
 * Fills the purchase-result popup once, from the close answer in the scene parameter. Goods and
 * shop button come first because they are needed with or without a payment bar; the bar part then
 * ends in one of three ways: hidden, showing the next goal, or completed. Parts are reached
 * through references that may be empty, and an absent part is skipped while the rest is still
 * filled.
 */
#include "features/shop/shopv2/PurchasedScene.h"

#include "core/data/RewardHelper.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/scenes/SceneHelper.h"
#include "features/shop/shopv2/Bar.h"
#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/RectOf.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::shop::ShopV2 {

namespace {

using core::network::ClosePurchaseResponse;

}  // namespace

void PurchasedScene::Initialize(const core::scenes::SceneParameter& parameter) {
    ClosePurchaseResponse response;
    foundation::ExtensionMethods::TryGetValueAs(
        parameter, core::scenes::SceneHelper::PurchaseResponseKey, response);

    // Keeps the width of the last item built. It stays 0 when no item could be built, and the
    // background then keeps its width.
    double itemWidth = 0;
    if (auto* holder = rewards.Get(); holder && rewardItemPrefab) {
        for (const auto& goods : response.Goods) {
            auto& copy = platform::engine::Instantiate(rewardItemPrefab, "RewardItem", holder);
            itemWidth = platform::ui::EnsureRect(copy).SizeDelta().x;
            if (auto* item = copy.GetComponent<ui::RewardItem>()) {
                item->SetReward(core::data::RewardHelper::ToReward(goods));
            }
        }
    }
    const int goodsCount = static_cast<int>(response.Goods.size());
    if (auto* background = RectOf(contentBackground); background && goodsCount > MaxGoodsInRow) {
        const auto size = background->SizeDelta();
        // With 9 goods and items 120 wide, the background grows by 2 * 120 = 240. The x is then
        // set to 0, while y stays as the scene placed it.
        background->SetSizeDelta({size.x + (goodsCount - MaxGoodsInRow) * itemWidth, size.y});
        background->SetAnchoredPosition({0, background->AnchoredPosition().y});
    }

    if (auto* button = shopButton.Get()) {
        // The handler holds a reference, not a bare this, so a click after the scene is gone does
        // nothing.
        platform::engine::Ref<PurchasedScene> self(this);
        button->Clicked.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
            }
        });
    }

    const auto& status = response.PaymentBar;
    // An absent status and a disabled one are treated alike: the bar content and the next line are
    // both switched off.
    if (!status || !status->Enabled) {
        if (auto* content = paymentBarContent.Get()) {
            content->SetActive(false);
        }
        if (auto* next = nextContainer.Get()) {
            next->SetActive(false);
        }
        return;
    }
    // The bar is set before the goal is looked up, so a completed bar is drawn too.
    if (auto* bar = paymentBar.Get()) {
        bar->Set(*status);
    }
    // The goal points into the status inside the local response, so it must not be kept beyond
    // this call.
    if (const auto* goal = PaymentBarFormat::NextGoal(*status)) {
        const auto reward = core::data::RewardHelper::ToReward(goal->Reward);
        if (auto* name = nextRewardItemName.Get()) {
            name->SetText(reward.Name());
        }
        if (auto* text = nextRewardText.Get()) {
            text->SetReplacements("currencyAmount",
                                  PaymentBarFormat::PriceText(status->PriceFormat, goal->Difference,
                                                              goal->CurrencySymbol),
                                  "", "");
        }
        if (auto* item = nextRewardItem.Get()) {
            item->SetReward(reward);
        }
        return;
    }
    // From here on no threshold is below 100, so there is no reward to announce.
    if (auto* next = nextContainer.Get()) {
        next->SetActive(false);
    }
    if (auto* container = RectOf(paymentBarContainer)) {
        container->SetAnchoredPosition({container->AnchoredPosition().x, CompletedBarY});
    }
    if (auto* name = nextRewardItemName.Get()) {
        name->SetText("-");
    }
    if (auto* item = nextRewardItem.Get()) {
        item->GetObject().SetActive(false);
    }
}

}  // namespace features::shop::ShopV2
