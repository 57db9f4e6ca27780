#include "features/shop/shopv2/ShopScene.h"

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace features::shop::ShopV2 {

bool ShopScene::ShowHotDealBadges() {
    const auto* scene = _instance.Get();
    return scene && scene->showBadgeOnHotDeals;
}

void ShopScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _instance = platform::engine::Ref<ShopScene>(this);
    ShopCategory goTo = ShopCategory::HotDeals;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "goto", goTo) &&
        goTo != ShopCategory::None) {
        _startCategory = goTo;
    }
    InitializeVoucherButton();
    auto* feature = Feature::Instance();
    if (feature) {
        feature->LoadShopData();
    }
    if (auto* bar = paymentBar.Get()) {
        bar->Initialize();
        bar->GetObject().SetActive(false);
    }
    platform::engine::Ref<ShopScene> self(this);
    if (feature) {
        _shopDataLoaded = feature->ShopDataLoaded.SubscribeScoped([self](const auto& data) {
            if (auto* scene = self.Get()) {
                scene->OnShopDataLoaded(&data);
            }
        });
    }
    _purchasedLayerDisplayed =
        core::scenes::SceneHelper::PurchasedLayerDisplayed.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->ReloadShop();
            }
        });
    OnShopDataLoaded(feature ? feature->Data().get() : nullptr);
}

void ShopScene::InitializeVoucherButton() {
    auto* button = voucherButton.Get();
    if (!button) {
        return;
    }
    const auto* data = core::data::DataManager::Running();
    button->GetObject().SetActive(data && data->RemoteConfig().ShopCanRedeemCoupon());
    platform::engine::Ref<ShopScene> self(this);
    button->OnClick.Subscribe([self] {
        if (auto* scene = self.Get()) {
            scene->OnTapCouponButton();
        }
    });
}

void ShopScene::OnShopDataLoaded(const core::network::ShopInitDataResponse* data) {
    if (!data || IsClosing()) {
        return;
    }
    const auto& status = data->PaymentBar;
    auto* bar = paymentBar.Get();
    if (!status.Enabled || !bar) {
        return;
    }
    bar->GetObject().SetActive(true);
    bar->Set(status);
    if (status.Rewards.empty() || _bonusShown) {
        return;
    }
    _bonusShown = true;
    std::vector<core::data::RewardHelper::Reward> rewards;
    for (const auto& earned : status.Rewards) {
        rewards.push_back(core::data::RewardHelper::ToReward(earned.Reward));
    }
    core::scenes::ScenesManager::Helper().ShowPaymentBarBonusReward(std::move(rewards));
}

void ShopScene::ReloadShop() {
    if (auto* bar = paymentBar.Get()) {
        bar->ResetView();
    }
    _bonusShown = false;
    if (auto* feature = Feature::Instance()) {
        feature->LoadShopData();
    }
}

void ShopScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    _shopDataLoaded.Reset();
    _purchasedLayerDisplayed.Reset();
}

void ShopScene::OnDestroy() {
    _shopDataLoaded.Reset();
    _purchasedLayerDisplayed.Reset();
    SceneController::OnDestroy();
}

void ShopScene::OnTapCouponButton() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenCouponScene("");
    }
}

}  // namespace features::shop::ShopV2
