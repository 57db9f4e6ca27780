// The trophy shop's balances: "premiumshop/userinit" at start-up sets the trophies and the
// achievement gems (0 when missing), a failed call changes nothing, and a change raises Updated
// once in the next frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/network/ApiFixture.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace trophyshoptest {
namespace {

namespace TrophyShop = features::progression::TrophyShop;

// The fixture's constructor already sends the first balances call: the start-up task is launched
// without waiting for it, and five frames bring the call into sent. A test therefore begins with
// one unanswered request. The answers test replies to it and asks again through RequestWallet,
// while the Updated test leaves it open and changes the gems directly.
class TrophyShopWalletTest : public apitest::ApiTest {
protected:
    TrophyShopWalletTest() {
        shop = &loop.Scenes()
                    .ActiveScene()
                    .CreateObject("TrophyShop")
                    .AddComponent<TrophyShop::Feature>();
        shop->featureName = "trophy-shop";
        loop.RunFrame();
        shop->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(5);
    }

    TrophyShop::Feature* shop = nullptr;
};

// When the gem currency is listed twice, the first entry counts: 120, not 5. Unlike a push, this
// answer sets the gems to 0 if their entry is missing.
TEST_F(TrophyShopWalletTest, TheBalancesAnswerSetsTrophiesAndGems) {
    struct Case {
        const char* name;
        const char* answer;
        std::int64_t trophies;
        std::int64_t gems;
    };
    const Case cases[] = {
        {"gems after another currency",
         R"({"status": 200, "payload": {"wallet": {"amount": 7, "currencies": [
             {"currency": "trophies", "amount": 7}, {"currency": "achievement-gems", "amount": 120},
             {"currency": "achievement-gems", "amount": 5}]}}})",
         7, 120},
        {"no currencies", R"({"status": 200, "payload": {"wallet": {"amount": 3}}})", 3, 0},
        {"no gem currency",
         R"({"status": 200, "payload": {"wallet": {"amount": 2, "currencies": [{"currency": "x", "amount": 9}]}}})",
         2, 0},
        {"no wallet", R"({"status": 200, "payload": {}})", 0, 0},
    };
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/premiumshop/userinit");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No answer here contains -1, so a 0 afterwards must have been written by the answer.
        // Trophies are not reset, so "no wallet" also has to bring them from the previous 2 down
        // to 0.
        shop->SetGemsWallet(-1);
        AnswerJson(c.answer);
        loop.RunFrames(3);
        EXPECT_EQ(shop->Wallet(), c.trophies);
        EXPECT_EQ(shop->GemsWallet(), c.gems);
        // Opens the call that the next case answers; the one left after the last case receives the
        // failure below.
        shop->RequestWallet();
        loop.RunFrames(3);
    }
    // A failed call keeps the balances.
    shop->SetGemsWallet(55);
    AnswerJson(R"({"status": 500, "errors": [{"code": 500}]})", 500);
    loop.RunFrames(3);
    EXPECT_EQ(shop->GemsWallet(), 55);
}

TEST_F(TrophyShopWalletTest, AChangeRaisesUpdatedOnceInTheNextFrame) {
    int updates = 0;
    // The subscription is tied to s, so s must stay in scope while updates are counted.
    auto s = shop->Updated.SubscribeScoped([&](TrophyShop::Feature&) { ++updates; });
    shop->SetGemsWallet(10);
    shop->SetGemsWallet(20);
    // The setter only marks the change; raising happens in the frame, where two changes collapse
    // into one call that sees the final 20.
    EXPECT_EQ(updates, 0);
    loop.RunFrame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(shop->GemsWallet(), 20);
    loop.RunFrame();
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace trophyshoptest
