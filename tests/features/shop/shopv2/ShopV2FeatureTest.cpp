// The shop feature: its data (a second load when the store gets ready after the first answer,
// an unreadable answer keeping what was there), the product retry that never multiplies, the
// heartbeat's sales and the categories a text opens.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/LobbyBarButtons.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/payment/PaymentFixture.h"
#include "features/shop/shopv2/ShopButton.h"
#include "features/shop/shopv2/ShopV2Content.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace shopv2featuretest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
using core::network::HeartbeatResponse;
using ShopV2::Feature;
using ShopV2::ShopCategory;

// Epoch second at which the fake time begins. Sale ends are written relative to it, so Start + 600
// is still running and Start - 1 is already over.
constexpr std::int64_t Start = 1'800'000'000;

// A shop answer with chips packages at these price points.
std::string ShopAnswer(const std::vector<int>& chipsTiers, const std::string& title = "Chips") {
    // The comma goes in only once something is there, so an empty tier list gives "chips": []. A
    // tier serves as both slug and price: 499 becomes "chips-499" at priceMobile 499. The title is
    // pasted in unescaped, so a caller can pass JSON escapes through it.
    std::string chips;
    for (int tier : chipsTiers) {
        chips += std::string(chips.empty() ? "" : ", ") + R"({"itemSlug": "chips-)" +
                 std::to_string(tier) + R"(", "title": ")" + title + R"(", "priceMobile": )" +
                 std::to_string(tier) + "}";
    }
    return R"({"status": 200, "hotDeals": [], "chips": [)" + chips +
           R"(], "jokers": [], "spins": []})";
}

HeartbeatResponse Heartbeat(const std::string& json) {
    return foundation::json::Read<HeartbeatResponse>(foundation::json::Value::Parse(json), "test");
}

class ShopV2FeatureTest : public paymenttest::PaymentTest {
protected:
    // The clock reads `now` on every call, so changing the field moves the Unix time at once, with
    // no new SetClock.
    ShopV2FeatureTest() {
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
    }
    // The clock function holds `this`, so it has to be replaced before the fixture's members go.
    ~ShopV2FeatureTest() override { foundation::UnixTime::SetClock({}); }

    // Runs after StartManager in each test. The initialisation is not awaited; the three frames
    // let it send the first shop request, which the test then answers itself.
    void StartFeature() {
        feature = &loop.Scenes().ActiveScene().CreateObject("ShopV2").AddComponent<Feature>();
        feature->featureName = std::string(Feature::Name);
        loop.RunFrame();
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(3);
    }
    // Matches the end of the URL, so the host does not matter. The count is a running total for
    // the test, not the number since the last answer.
    int ShopRequests() const {
        int count = 0;
        for (const auto& request : sent) {
            count += request.url.ends_with("/shop/v2/initData") ? 1 : 0;
        }
        return count;
    }
    // Moves only the fixture's clock and leaves `now` alone, so retry delays pass while the Unix
    // time used for sale ends stands still.
    void Advance(double seconds) {
        clock.Advance(seconds);
        loop.RunFrames(3);
    }

    std::int64_t now = Start;
    // Null until StartFeature; the component belongs to its scene object, not to the fixture.
    Feature* feature = nullptr;
};

TEST_F(ShopV2FeatureTest, AStoreReadyAfterTheFirstAnswerLoadsTheShopOnceMore) {
    // Held before the manager starts, so the first shop answer is sure to meet a store that is not
    // ready.
    store->SetInitializationOutcome(platform::device::StoreStandIn::InitializationOutcome::Hold);
    StartManager();
    StartFeature();
    ASSERT_EQ(ShopRequests(), 1);
    AnswerJson(ShopAnswer({499}));
    loop.RunFrames(3);
    EXPECT_TRUE(store->FetchRequests().empty()) << "no products before the store is ready";

    store->FinishInitialization();
    loop.RunFrames(3);
    ASSERT_EQ(ShopRequests(), 2);
    AnswerJson(ShopAnswer({499, 999}));
    loop.RunFrames(3);

    EXPECT_EQ(ShopRequests(), 2) << "the second answer finds the store ready";
    // One fetch with both products: the outer list is the requests, the inner one the ids. A
    // separate fetch for the first answer's 499 would add a second inner list.
    EXPECT_EQ(
        store->FetchRequests(),
        (std::vector<std::vector<std::string>>{{paymenttest::kOffer499, paymenttest::kOffer999}}))
        << "the products of the second answer";
}

TEST_F(ShopV2FeatureTest, AnUnreadableOrFailedAnswerKeepsThePreviousData) {
    StartManager();
    StartFeature();
    int loaded = 0;
    // Subscribed before the first answer so that it is counted; from then on the count must stay
    // at 1, since a rejected answer raises no event.
    feature->ShopDataLoaded.Subscribe([&](const auto&) { ++loaded; });
    AnswerJson(ShopAnswer({499}));
    loop.RunFrames(3);
    ASSERT_EQ(loaded, 1);
    // Data() hands out a pointer, so the comparison below asks for the very same object, not just
    // equal contents.
    const auto first = feature->Data();

    const struct {
        const char* name;
        std::string body;
        int status;
    } cases[] = {
        {"escaped quote in a title", ShopAnswer({999}, R"(The \"big\" one)"), 200},
        {"no object", "[1, 2]", 200},
        {"server failure", "", 500},
    };
    // The rounds share one feature, so the data has to survive all three bad answers in a row.
    for (const auto& c : cases) {
        feature->LoadShopData();
        loop.RunFrames(2);
        AnswerJson(c.body, c.status);
        loop.RunFrames(3);
        popups.clear();
        EXPECT_EQ(feature->Data(), first) << c.name;
        EXPECT_EQ(loaded, 1) << c.name;
    }
}

TEST_F(ShopV2FeatureTest, UnavailableProductsAreRetriedOncePerInterval) {
    StartManager();
    StartFeature();
    feature->productLoadRetryDelay = 1;  // never less than 2 seconds
    // Four price points, of which three are expected to have no product; those three drive the
    // retries below.
    AnswerJson(ShopAnswer({499, 777, 888, 12345}));
    loop.RunFrames(3);
    ASSERT_EQ(store->FetchRequests().size(), 1u);

    // Past the configured 1 s but short of the 2 s floor, so a retry here would mean the floor is
    // ignored.
    Advance(1.5);
    EXPECT_EQ(store->FetchRequests().size(), 1u) << "the interval is at least 2 s";
    // Checks at 3.5, 5.5, 7.5 and 9.5 s expect 2, 3, 4 and 5 fetches in total. If each failed
    // product set off its own retry, the first step would already show 1 + 3 = 4.
    for (std::size_t interval = 2; interval <= 5; ++interval) {
        Advance(2);
        EXPECT_EQ(store->FetchRequests().size(), interval) << "three failures, one retry";
    }
}

TEST_F(ShopV2FeatureTest, TheHeartbeatsSalesAreStoredOnlyWhileTheyRun) {
    StartManager();
    StartFeature();
    const std::string later = std::to_string(Start + 600);
    const std::string past = std::to_string(Start - 1);
    const struct {
        const char* name;
        std::string heartbeat;
        std::vector<ShopCategory> onSale;
        std::optional<float> hotDeal;
    } cases[] = {
        {"none", "{}", {}, std::nullopt},
        {"a value of 1 is no sale",
         R"({"paymentMulti": {"value": 1.0, "expire": )" + later + "}}",
         {},
         std::nullopt},
        {"an expired sale", R"({"paymentMulti": {"value": 2, "expire": )" + past + "}}", {}, {}},
        {"jokers and free spins",
         R"({"jokerMulti": {"value": 3, "expire": )" + later +
             R"(}, "freespinsMulti": {"value": 1.5, "expire": )" + later + "}}",
         {ShopCategory::Joker, ShopCategory::FreeSpins},
         3.0f},
        {"chips first",
         R"({"paymentMulti": {"value": 1.5, "expire": )" + later +
             R"(}, "jokerMulti": {"value": 3, "expire": )" + later + "}}",
         {ShopCategory::Chips, ShopCategory::Joker},
         1.5f},
    };
    // Each heartbeat must replace the sales of the one before: the free spins of the fourth case
    // have to be gone in the fifth, which does not mention them.
    for (const auto& c : cases) {
        feature->OnHeartbeatReceived(Heartbeat(c.heartbeat));
        std::vector<ShopCategory> onSale;
        // The vectors are compared in order, so the expected lists must follow this order of
        // categories.
        for (auto category : {ShopCategory::Chips, ShopCategory::Joker, ShopCategory::Spins,
                              ShopCategory::FreeSpins, ShopCategory::HotDeals}) {
            if (feature->GetItemMultiplier(category)) {
                onSale.push_back(category);
            }
        }
        EXPECT_EQ(onSale, c.onSale) << c.name;
        EXPECT_EQ(feature->ShopHasSale(), !c.onSale.empty()) << c.name;
        const auto hotDeal = feature->GetHotDealMultiplier();
        // The hot deal follows the category order, not the highest value: chips at 1.5 win over
        // jokers at 3.
        EXPECT_EQ(hotDeal ? std::optional<float>(hotDeal->Value) : std::nullopt, c.hotDeal)
            << c.name;
    }
}

TEST_F(ShopV2FeatureTest, OnlyTheKnownTextsOpenTheShop) {
    StartManager();
    StartFeature();
    // The match is exact: case, a leading space or a plural "jokers" is enough to be refused,
    // while the empty text is accepted.
    for (const char* text : {"", "chips", "joker", "spins", "hotdeals"}) {
        EXPECT_TRUE(feature->OpenShop(std::string(text))) << text;
    }
    for (const char* text : {"Chips", "offers", "jokers", " chips"}) {
        EXPECT_FALSE(feature->OpenShop(std::string(text))) << text;
    }
}

TEST_F(ShopV2FeatureTest, TheShopButtonAdvertisesOneSaleAtATimeUntilTheLastEnds) {
    StartManager();
    StartFeature();
    const std::string chipsEnd = std::to_string(Start + 30);
    const std::string end = std::to_string(Start + 70);
    feature->OnHeartbeatReceived(
        Heartbeat(R"({"paymentMulti": {"value": 1.5, "expire": )" + chipsEnd +
                  R"(}, "jokerMulti": {"value": 3, "expire": )" + end +
                  R"(}, "freespinsMulti": {"value": 2, "expire": )" + end + "}}"));
    // Registered before the bar is built, because the bar creates its buttons from what is
    // registered.
    ShopV2::RegisterShopV2Content({"default"});
    auto& bar = loop.Scenes().ActiveScene().CreateObject("TopBar");
    content::BuildLobbyBarButtons(bar, 0);
    auto* button = bar.Find("ShopButton")->GetComponent<ShopV2::ShopButton>();
    ASSERT_NE(button, nullptr);
    loop.RunFrames(2);

    std::vector<std::string> looks{button->Look()};
    for (int step = 0; step < 4; ++step) {
        // Both times move together here: the clock drives the rotation and `now` ends the sales.
        // The expected looks need three delays to stay below 70 s and the fourth to reach it.
        clock.Advance(button->_rotationDelay);
        now += button->_rotationDelay;
        loop.RunFrames(2);
        looks.push_back(button->Look());
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"chips x1.5", "jokers x3", "jokers x3", "jokers x3",
                                               "normal"}))
        << "free spins are skipped, the chips sale ends at 30 s and the others at 70 s";
    EXPECT_FALSE(button->IsRotating());
    // The registration is not tied to this fixture, so it is taken back for the tests that follow.
    content::UnregisterLobbyBarButton("ShopButton");
}

}  // namespace
}  // namespace shopv2featuretest
