// The high-roller status against the backend emulator: a high roller of the scenario
// "highroller" gets the status, the offers and a gift, which the next heartbeat finds due and
// one collect pays into the wallet, opening the gift popup; the next gift follows.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/highroller/HighrollerFeature.h"

namespace highrollerintegration {
namespace {

using features::competitions::Highroller::Feature;

class HighrollerIntegrationTest : public apptest::StartUpTest {};

TEST_F(HighrollerIntegrationTest, AHighrollerCollectsTheGiftOnceItIsDue) {
    ASSERT_EQ(sim.Post("/__sim/scenario", R"({"name": "highroller"})").status, 200);
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] {
        const auto* f = Feature::Instance();
        return f && f->Gift() && f->HighrollerOffers();
    }));
    const auto* feature = Feature::Instance();
    EXPECT_TRUE(feature->IsPlayerHighroller());
    EXPECT_EQ(feature->CurrentPoints(), 4200);
    EXPECT_EQ(feature->HighrollerOffers()->size(), 6u);
    EXPECT_FALSE(feature->IsGiftCollectable());
    const int firstGift = feature->Gift()->GiftId;

    const auto& user = App()->Data()->User();
    const std::int64_t chips = user.WalletChips();
    ASSERT_EQ(
        sim.Post("/__sim/highroller", R"({"userId": ")" + user.Id() + R"(", "giftDue": true})")
            .status,
        200);
    App()->Session()->Reload(true);
    ASSERT_TRUE(RunUntil([] { return Feature::Instance()->IsGiftCollectable(); }));
    Feature::Instance()->CollectGift();
    ASSERT_TRUE(RunUntil([&] { return Feature::Instance()->Gift()->GiftId == firstGift + 1; }));
    ASSERT_TRUE(RunUntil([] { return App()->Scenes()->IsSceneOpen(Feature::GiftAddress); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(RunUntil([&] { return App()->Data()->User().WalletChips() == chips + 25000; }));
    EXPECT_FALSE(Feature::Instance()->IsGiftCollectable());
}

}  // namespace
}  // namespace highrollerintegration
