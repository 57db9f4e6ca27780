#include "features/shop/shopv2/ShopScene.h"

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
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

void ShopScene::OnTapCouponButton() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenCouponScene("");
    }
}

}  // namespace features::shop::ShopV2
