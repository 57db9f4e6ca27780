// The shop against the backend emulator: the coupon popup's answers for each kind of code, and
// the daily shop bonus, which is credited once and only ever raises the wallets.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/shopv2/RedeemCouponScene.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace shopv2integration {
namespace {

namespace ShopV2 = features::shop::ShopV2;

class ShopV2IntegrationTest : public apptest::StartUpTest {
protected:
    void StartUp() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* shop = ShopV2::Feature::Instance();
            return shop && shop->Data() != nullptr;
        }));
    }
    static ShopV2::RedeemCouponScene* CouponPopup() {
        auto* scenes = App()->Scenes();
        const auto* handle = scenes->FindSceneHandle(ShopV2::Feature::CouponSceneAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<ShopV2::RedeemCouponScene>()
                                 : std::vector<ShopV2::RedeemCouponScene*>{};
        return found.empty() ? nullptr : found.front();
    }
    static core::data::Data::UserData& User() { return App()->Data()->User(); }
};

TEST_F(ShopV2IntegrationTest, EachKindOfCodeShowsItsOutcome) {
    StartUp();
    ShopV2::Feature::Instance()->OpenCouponScene("");
    ShopV2::RedeemCouponScene* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = CouponPopup();
        return popup && popup->inputField && popup->redeemButton;
    }));
    const struct {
        const char* code;
        std::string_view outcome;
    } errors[] = {
        {"USED", ShopV2::RedeemCouponScene::UsedSlug},
        {"OLD", ShopV2::RedeemCouponScene::InactiveSlug},
        {"EMPTY", ShopV2::RedeemCouponScene::ErrorSlug},
        {"NOSUCHCODE", ShopV2::RedeemCouponScene::ErrorSlug},
    };
    for (const auto& c : errors) {
        popup->inputField->SetText(c.code);
        popup->OnTapRedeem();
        ASSERT_TRUE(RunUntil([&] { return popup->redeemButton->IsInteractable(); })) << c.code;
        EXPECT_EQ(popup->Outcome(), c.outcome) << c.code;
        EXPECT_EQ(popup->inputField->GetText(), c.code) << "the code stays for another try";
    }

    const auto chips = User().WalletChips();
    popup->inputField->SetText("WELCOME");
    popup->OnTapRedeem();
    ASSERT_TRUE(RunUntil([&] { return popup->Outcome().starts_with("redeemed"); }));
    EXPECT_EQ(popup->Outcome(), "redeemed | 100 000 Chips, 2 Jokers");
    EXPECT_TRUE(RunUntil([] { return CouponPopup() == nullptr; })) << "the popup closes";
    EXPECT_EQ(CountRequests("/payment/redeemCoupon"), 5u);
    EXPECT_GE(User().WalletChips(), chips);
    ExpectNoSecretInOutput();
}

TEST_F(ShopV2IntegrationTest, ADueBonusIsCreditedOnceAndNeverLowersTheWallet) {
    StartUp();
    auto* shop = ShopV2::Feature::Instance();
    // A wallet above the backend's balance keeps its value.
    const std::int64_t high = User().WalletChips() + 10'000'000;
    User().SetWalletChips(high);
    int collected = 0;
    shop->SendCollectBonus("daily-chips", [&] { ++collected; }).Forget();
    ASSERT_TRUE(RunUntil([&] { return collected == 1; }));
    EXPECT_EQ(User().WalletChips(), high);

    // Collected: the next one is a day away, so the backend refuses and nothing changes.
    User().SetWalletChips(1000);
    auto refused = shop->SendCollectBonus("daily-chips", [&] { ++collected; });
    ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted(); }));
    EXPECT_EQ(CountRequests("/bonuses/v2/triggerDailyShopBonus"), 2u);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(User().WalletChips(), 1000);
}

}  // namespace
}  // namespace shopv2integration
