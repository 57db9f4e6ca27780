// The piggy bank without a backend: the stage rules, the themes and sale multipliers, the "get"
// finaliser, the push, buying (free, paid, unrelated and failed purchases, one tap after two
// answers), the sale countdown and the popup auto-start, and the selector, amount and buy
// button components.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/ApiFixture.h"
#include "features/shop/piggybank/ActionButtons.h"
#include "features/shop/piggybank/Amount.h"
#include "features/shop/piggybank/BuyButton.h"
#include "features/shop/piggybank/PiggybankData.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/PiggybankRequests.h"
#include "features/shop/piggybank/PiggybankScene.h"
#include "features/shop/piggybank/PiggybankThemes.h"
#include "features/shop/piggybank/Selector.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "ui/BuyButton.h"

namespace piggybanktest {
namespace {

namespace Piggybank = features::shop::Piggybank;
using Piggybank::Feature;
using Piggybank::ModifiedBy;
using platform::device::StoreProduct;
using platform::engine::Object;

// Drives the feature by hand on a stepped loop. The fixture replaces store, overlays and clock
// with recorders; a test sends a request, answers it with JSON text, runs a few frames and then
// reads the feature's data and the recorded updates, purchases and overlays. An answer can be
// given only once the request has gone out, and changes are announced on a later frame, which is
// why steps are followed by RunFrames. The rules, the selector and the amount are tested without
// the fixture. Fixture time starts at this base, in Unix seconds, and moves with the loop.
constexpr std::int64_t kBaseTime = 1800000000;

// The values a test may vary in a "get" answer. The defaults put the player at stage 2 with 40
// percent, so stage 1 is completed and becomes the selected one. sale holds raw JSON, either null
// or the text from Sale(). Designated initialisers must name the fields in this order.
struct Answer {
    int stage = 2;
    double progress = 40;
    std::string theme = "default";
    std::string sale = "null";
    bool free = false;
    int freeItems = 0;
};

// Stage 1 alone carries a former price, so the tests can check both a present and an absent one. A
// test cuts the stage 4 entry out by its exact text, so a change here has to be repeated there.
std::string StageCosts() {
    return R"({"1": {"price": "1,99 €", "priceCents": 199, "priceWas": "2,99 €", "priceCentsWas": 299},
               "2": {"price": "2,99 €", "priceCents": 299},
               "3": {"price": "4,99 €", "priceCents": 499},
               "4": {"price": "9,99 €", "priceCents": 999}})";
}

// Builds the JSON by joining text, so theme must not need escaping and sale is inserted without
// quotes. std::to_string writes 40 as 40.000000, which is still a valid JSON number.
std::string GetAnswer(const Answer& a) {
    return R"({"status": 200, "data": {"state": "running", "free": )" +
           std::string(a.free ? "true" : "false") + R"(, "activeSale": )" + a.sale +
           R"(, "stage": )" + std::to_string(a.stage) + R"(, "progress": )" +
           std::to_string(a.progress) + R"(, "freeUnlockItemAmount": )" +
           std::to_string(a.freeItems) +
           R"(, "user": {"level": 7, "stamps": 2}, "config": {"initialProgress": 25, "theme": ")" +
           a.theme + R"(", "stageCosts": )" + StageCosts() +
           R"(, "stageRewards": {"1": 500000, "2": 1000000, "3": 2500000, "4": 6000000}}}})";
}

// Takes the end in seconds and writes it in milliseconds: 1800100000 becomes 1800100000000.
std::string Sale(const std::string& type, double multiplier, std::int64_t expireSeconds) {
    return R"({"type": ")" + type + R"(", "multiplier": )" + std::to_string(multiplier) +
           R"(, "expire": )" + std::to_string(expireSeconds * 1000) + "}";
}

// Fills in the id alone, which is what the tests vary to tell the feature's own purchase from an
// unrelated one.
StoreProduct Product(const std::string& id) {
    StoreProduct product;
    product.definition.id = id;
    return product;
}

// One recorded call of services.purchase. The fields follow the order of its arguments, because
// the recorder fills them by position.
struct Purchase {
    std::string productId, slug, cartId;
    bool showSummary, subscription;
};

class PiggybankTest : public apitest::ApiTest {
protected:
    PiggybankTest() {
        // Wall time is the base plus the loop's time cut to whole seconds, so 3.7 seconds into the
        // loop still reads as base plus 3. Sale ends can thus be reached with RunFor and without
        // real waiting.
        foundation::UnixTime::SetClock([] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(
                kBaseTime + static_cast<std::int64_t>(platform::engine::Time::UnscaledNow())));
        });
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "piggybank", "payment"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"piggybank"},
                                     foundation::LogTag{"payment"}});
        Feature::Services services;
        services.showOverlayScene = [this](const std::string& address,
                                           std::optional<foundation::SceneParameter>,
                                           bool) { overlays.push_back(address); };
        services.closeCurrentOverlay = [this] { ++overlayCloses; };
        // Records the call and reports nothing back; a test decides the outcome itself by raising
        // success or fail.
        services.purchase = [this](const std::string& id, const std::string& slug,
                                   const std::string& cart, bool summary, bool subscription) {
            purchases.push_back({id, slug, cart, summary, subscription});
        };
        // The scoped subscription ends when the feature drops it, so success.Count() and
        // fail.Count() show whether a handler was left behind.
        services.subscribeSuccess = [this](Feature::ProductHandler handler) {
            return success.SubscribeScoped(std::move(handler));
        };
        services.subscribeFail = [this](Feature::ProductHandler handler) {
            return fail.SubscribeScoped(std::move(handler));
        };
        // Derives the product from the price in cents: stage 1 costs 199 and gives
        // offer_199_playstore.
        services.productIdentifier = [](std::int32_t point) {
            return "offer_" + std::to_string(point) + "_playstore";
        };
        // Reads the member at the moment of the call, so a test can change autoStart after the
        // fixture has been built.
        services.popupAutoStart = [this] { return autoStart; };
        services.refreshDelay = [] { return 5.0; };
        Feature::SetServices(std::move(services));
        // The component is added after the services are set, so it meets the replacements from its
        // first frame. The scene's object owns it; the fixture keeps a plain pointer.
        feature = &Scene().CreateObject("Piggybank").AddComponent<Feature>();
        feature->featureName = "piggybank";
        // Stores the reason at the time of the event, since Data() shows just the latest one. Each
        // entry stands for one raise of Updated.
        feature->Updated.Subscribe([this](Feature& f) { updates.push_back(f.Data().ModifiedBy); });
        loop.RunFrame();
    }
    // Services and clock are static and outlive the fixture. The service lambdas capture this, so
    // leaving them in place would give the next test pointers into a destroyed object.
    ~PiggybankTest() override {
        Feature::SetServices({});
        ui::BuyButtonServices::Set({});
        foundation::UnixTime::SetClock({});
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // Compares the whole URL and counts from the start of the test, so a test interested in one
    // step takes the count before it and compares the difference.
    int Sent(std::string_view path) const {
        int count = 0;
        for (const auto& request : sent) {
            count += request.url == "https://api.test.invalid/" + std::string(path) ? 1 : 0;
        }
        return count;
    }

    // Sends "get" and answers it with the text.
    void Load(const std::string& answer) {
        feature->RequestInitData(false);
        // The first frames let the request go out, as there is nothing to answer before that; the
        // later ones let the answer be processed and Updated be raised.
        loop.RunFrames(2);
        AnswerJson(answer);
        loop.RunFrames(2);
    }

    // Buys SelectedStage; answers the pre-buy with the cart.
    void Buy(const std::string& cart = "cart-7") {
        feature->StartBuyProcess();
        loop.RunFrames(2);
        // The same answer serves free and paid buys; with a free crack the cart leads to no
        // purchase.
        AnswerJson(R"({"status": 200, "data": {"ShoppingCartId": ")" + cart + R"("}})");
        loop.RunFrames(2);
    }

    // Counts matching log lines, not matches: a line that contains the text twice counts once.
    int LinesWith(std::string_view text) const {
        int count = 0;
        for (const auto& line : lines) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Feature* feature = nullptr;
    std::vector<std::string> overlays;
    int overlayCloses = 0;
    std::vector<Purchase> purchases;
    platform::engine::Event<StoreProduct&> success;
    platform::engine::Event<StoreProduct&> fail;
    std::vector<ModifiedBy> updates;
    bool autoStart = false;
};

// The current stage counts as completed only when it is the last one and full: stage 3 at 50 gives
// 2, stage 4 at 99.9 gives 3 and stage 4 at 100 gives 4. Stage 0 stays at 0 instead of going to
// minus one.
TEST(PiggybankRules, MaxAvailableStageCountsTheCompletedStages) {
    struct Case {
        int stage;
        float progress;
        int expected;
    } cases[] = {{0, 50, 0}, {1, 0, 0},     {1, 99, 0},    {2, 0, 1},
                 {3, 50, 2}, {4, 99.9F, 3}, {4, 100.0F, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(Piggybank::MaxAvailableStage(c.stage, c.progress), c.expected)
            << "stage " << c.stage << " at " << c.progress;
    }
}

// A reward sale picks its theme by the multiplier, and a fraction is cut off: 2.5 gives
// sale-double and 2. A payment sale gives discount and leaves the chips at 1. With type None the
// sale is ignored, even with a multiplier of 2, and the configured theme stays.
TEST(PiggybankRules, ASaleForcesItsThemeAndMultiplier) {
    using Piggybank::SaleType;
    struct Case {
        std::optional<Piggybank::ActiveSale> sale;
        std::string theme;
        int multiplier;
    } cases[] = {
        {std::nullopt, "summer", 1},
        {Piggybank::ActiveSale{SaleType::RewardSale, 2.0F, 0}, "sale-double", 2},
        {Piggybank::ActiveSale{SaleType::RewardSale, 3.0F, 0}, "sale-triple", 3},
        {Piggybank::ActiveSale{SaleType::RewardSale, 2.5F, 0}, "sale-double", 2},
        {Piggybank::ActiveSale{SaleType::PaymentSale, 1.0F, 0}, "discount", 1},
        {Piggybank::ActiveSale{SaleType::None, 2.0F, 0}, "summer", 1},
    };
    for (const auto& c : cases) {
        Piggybank::InitData init;
        init.Theme = "summer";
        init.Sale = c.sale;
        Piggybank::FeatureData data;
        data.UpdateFromInitData(init);
        EXPECT_EQ(data.Theme, c.theme);
        EXPECT_EQ(data.GetChipMultiplier(), c.multiplier) << c.theme;
    }
}

TEST(PiggybankRules, AnUnknownOrEmptyThemeIsTheDefaultOne) {
    const auto themes = Piggybank::Themes::Default();
    for (const char* key : {"", "no-such-theme", "default"}) {
        EXPECT_EQ(themes.Get(key).Key, "default") << key;
        EXPECT_EQ(themes.Get(key).MainScenePath, "piggybank/Scenes/Piggybank") << key;
    }
    EXPECT_EQ(themes.Get("summer").BarTeaserPath, "piggybank-summer/Prefabs/Bar Teaser");
    // A list without a "default" entry is refused on construction, whether it is empty or not,
    // because Get falls back to that entry for unknown keys.
    EXPECT_THROW(Piggybank::Themes({}), std::logic_error);
    EXPECT_THROW(Piggybank::Themes({{"summer", "piggybank-summer", "PiggybankSummer"}}),
                 std::logic_error);
}

TEST_F(PiggybankTest, AGetAnswerFillsTheDataAndResetsTheChosenStage) {
    Load(GetAnswer({.stage = 4, .progress = 100}));
    feature->ChangeSelectedStage(2);
    loop.RunFrames(2);
    // Stage 3 at 10 percent means two completed stages, so SelectedStage becomes 2, while the
    // teaser shows the running stage, 3.
    Load(GetAnswer({.stage = 3, .progress = 10, .theme = "xmas"}));
    const auto& data = feature->Data();
    EXPECT_EQ(data.SelectedStage, 2);
    EXPECT_EQ(data.Level, 7);
    EXPECT_EQ(data.Stamps, 2);
    EXPECT_EQ(data.Share, 25);
    EXPECT_EQ(data.FeatureTeaserStage, 3);
    // StageInfos counts from 0 and the stages from 1, so index 0 holds stage 1.
    EXPECT_EQ(data.StageInfos[0].PriceCentsWas, 299);
    EXPECT_EQ(data.StageInfos[0].PriceWas, "2,99 €");
    EXPECT_FALSE(data.StageInfos[1].PriceCentsWas.has_value());
    EXPECT_EQ(data.StageInfos[3].Reward, 6000000);
    EXPECT_EQ(feature->DefaultScenePath(), "piggybank-xmas/Scenes/PiggybankXmas");
    EXPECT_EQ(updates.back(), ModifiedBy::Init);
}

TEST_F(PiggybankTest, AGetThatLacksABlockFailsAndChangesNothing) {
    // Starts from stage 2, while the damaged answers carry stage 3, so even a partly applied
    // answer would show in Stage().
    Load(GetAnswer({}));
    const std::string good = GetAnswer({.stage = 3, .progress = 70});
    // Replaces one block with a harmless member, so the text stays valid JSON and the load fails
    // for the missing block rather than for a syntax error. The cut has to match the text of
    // GetAnswer exactly; std::string::replace throws if the position was not found.
    const auto without = [&](const std::string& cut) {
        std::string text = good;
        const auto at = text.find(cut);
        EXPECT_NE(at, std::string::npos) << cut;
        return text.replace(at, cut.size(), R"("unused": 0)");
    };
    const std::string cuts[] = {R"("user": {"level": 7, "stamps": 2})", R"("stage": 3)",
                                R"("initialProgress": 25)", R"("4": 6000000)",
                                R"("4": {"price": "9,99 €", "priceCents": 999})"};
    for (const auto& cut : cuts) {
        const auto before = updates.size();
        Load(without(cut));
        EXPECT_EQ(updates.size(), before) << cut;
        EXPECT_EQ(feature->Data().Stage(), 2) << cut;
    }
}

// The cases run one after another on the same feature. The first sets 70 and 2; the next two, with
// no data block or no payload at all, must leave those values alone. The last shows that a payload
// may also be JSON inside a string. Progress and SelectedStage keep the values from the "get"
// throughout, even when the teaser moves to stage 3.
TEST_F(PiggybankTest, APushMovesOnlyTheTeaserValues) {
    Load(GetAnswer({}));
    struct Case {
        const char* message;
        float progress;
        int stage;
    } cases[] = {
        {R"({"s": "", "target": "user", "type": "piggy-bank", "payload": {"data": {"progress": 70, "stage": 2}}})",
         70, 2},
        {R"({"s": "", "target": "user", "type": "piggy-bank", "payload": {"progress": 10, "stage": 3}})",
         70, 2},
        {R"({"s": "", "target": "user", "type": "piggy-bank"})", 70, 2},
        {R"({"s": "", "target": "user", "type": "piggy-bank", "payload": "{\"data\": {\"progress\": 20, \"stage\": 3}}"})",
         20, 3},
    };
    for (const auto& c : cases) {
        feature->ParseMessage(foundation::json::Value::Parse(c.message));
        loop.RunFrames(1);
        EXPECT_EQ(feature->Data().FeatureTeaserProgress, c.progress) << c.message;
        EXPECT_EQ(feature->Data().FeatureTeaserStage, c.stage) << c.message;
        EXPECT_EQ(feature->Data().Progress, 40) << c.message;
        EXPECT_EQ(feature->Data().SelectedStage, 1) << c.message;
    }
}

TEST_F(PiggybankTest, APaidBuyAsksForACartThenBuysTheStageOffer) {
    Load(GetAnswer({.stage = 3, .progress = 0}));
    // With stage 3 running, stage 2 would be selected by default. Choosing 1 shows that the
    // request and the price follow the choice: stage 1, 199 cents.
    feature->ChangeSelectedStage(1);
    loop.RunFrames(2);
    Buy("cart-42");
    ASSERT_EQ(Sent("piggy-bank/buy"), 1);
    EXPECT_NE(sent.back().body.find(R"("stage":1)"), std::string::npos) << sent.back().body;
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0].productId, "offer_199_playstore");
    EXPECT_EQ(purchases[0].slug, "");
    EXPECT_EQ(purchases[0].cartId, "cart-42");
    EXPECT_FALSE(purchases[0].showSummary);
    EXPECT_FALSE(purchases[0].subscription);

    // The handler has to compare product ids and stay subscribed after a foreign success, or the
    // real one below would be missed.
    auto other = Product("offer_999_playstore");
    success.Raise(other);
    loop.RunFrames(2);
    EXPECT_NE(updates.back(), ModifiedBy::PaymentSucceeded) << "another product's success";

    auto bought = Product("offer_199_playstore");
    success.Raise(bought);
    loop.RunFrames(2);
    EXPECT_EQ(updates.back(), ModifiedBy::PaymentSucceeded);
    EXPECT_FALSE(feature->PendingProduct());

    // Nothing is pending any more, so the same product bought elsewhere in the shop must not start
    // another crack.
    const auto count = updates.size();
    success.Raise(bought);
    loop.RunFrames(2);
    EXPECT_EQ(updates.size(), count) << "a later purchase of the same product plays nothing";
}

TEST_F(PiggybankTest, AFailedPurchaseLeavesNoHandler) {
    Load(GetAnswer({}));
    Buy();
    ASSERT_EQ(purchases.size(), 1U);
    // A foreign failure must not end the pending purchase. The matching one clears it at once,
    // within the event and without a frame in between, and removes both the success and the fail
    // handler.
    auto unrelated = Product("offer_999_playstore");
    fail.Raise(unrelated);
    EXPECT_TRUE(feature->PendingProduct());
    auto product = Product(purchases[0].productId);
    fail.Raise(product);
    EXPECT_FALSE(feature->PendingProduct());
    EXPECT_EQ(success.Count(), 0U);
    EXPECT_EQ(fail.Count(), 0U);
    const auto count = updates.size();
    success.Raise(product);
    loop.RunFrames(2);
    EXPECT_EQ(updates.size(), count);
}

// The pre-buy request is sent here as well, but its answer leads straight to PaymentSucceeded,
// with no store call and no handler waiting for one.
TEST_F(PiggybankTest, AFreeCollectCracksWithoutAStorePurchase) {
    Load(GetAnswer({.free = true}));
    Buy();
    EXPECT_EQ(Sent("piggy-bank/buy"), 1);
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(updates.back(), ModifiedBy::PaymentSucceeded);
    EXPECT_EQ(success.Count(), 0U);
}

TEST_F(PiggybankTest, AFailedPreBuyOrAnEmptyProductDoesNothing) {
    Load(GetAnswer({}));
    feature->StartBuyProcess();
    loop.RunFrames(2);
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500);
    loop.RunFrames(4);
    EXPECT_TRUE(purchases.empty());

    // Works on a copy of the current services, so the recorders stay and just the product lookup
    // changes. The buy below also shows that the failed pre-buy does not block a new attempt: the
    // log line appears once the second one has been answered.
    auto services = Feature::GetServices();
    services.productIdentifier = [](std::int32_t) { return std::string(); };
    Feature::SetServices(services);
    Buy();
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(LinesWith("StartBuyProcess - ProductIdentifier not set! priceCents:199"), 1);
    EXPECT_EQ(success.Count(), 0U);
}

TEST_F(PiggybankTest, ACollectSetsTheStampsAndAFreeItemUnlocksWithFreshData) {
    Load(GetAnswer({.freeItems = 1}));
    // The answer nests the new stamps under pig.user, and they replace the 2 that came with the
    // "get".
    feature->CollectBoughtReward();
    loop.RunFrames(2);
    AnswerJson(
        R"({"status": 200, "data": {"stampChanged": true, "pig": {"user": {"stamps": 3}}}})");
    loop.RunFrames(2);
    EXPECT_EQ(updates.back(), ModifiedBy::Collect);
    EXPECT_TRUE(feature->Data().StampChanged);
    EXPECT_EQ(feature->Data().Stamps, 3);

    feature->FreeUnlockProcess();
    loop.RunFrames(2);
    EXPECT_EQ(Sent("piggy-bank/useItem"), 1);
    AnswerJson(R"({"status": 200, "data": []})");
    loop.RunFrames(2);
    // By now the useItem answer has made the feature send a "get" by itself, which the next answer
    // serves. Its new data and the unlock are reported together, so one update is expected, and it
    // carries PaymentSucceeded as the later reason.
    const auto before = updates.size();
    AnswerJson(GetAnswer({.stage = 3, .progress = 5}));
    loop.RunFrames(2);
    ASSERT_EQ(updates.size(), before + 1) << "both changes fall in one frame";
    EXPECT_EQ(updates.back(), ModifiedBy::PaymentSucceeded);
    EXPECT_EQ(feature->Data().SelectedStage, 2);
    EXPECT_TRUE(purchases.empty());
}

// The sale ends 3 seconds from now. The clock counts whole seconds, so at 3.5 the countdown still
// runs with nothing left, and at 4.5 it has stopped. The refresh follows 5 seconds after the stop,
// so between 8.5 and 9.5: the check at 7.5 finds no new request, the one at 9.5 finds one and a
// closed overlay. The last 15 seconds show that it is not repeated.
TEST_F(PiggybankTest, ASaleCountdownStopsPastTheEndAndRefreshesOnce) {
    const std::int64_t now =
        kBaseTime + static_cast<std::int64_t>(platform::engine::Time::UnscaledNow());
    Load(GetAnswer({.sale = Sale("reward-sale", 2, now + 3)}));
    EXPECT_EQ(feature->Data().Theme, "sale-double");
    loop.RunFor(3.5);
    EXPECT_TRUE(
        foundation::ExtensionMethods::HasDelayedActionWithId(*feature, Feature::SaleTimerId));
    EXPECT_GE(feature->SaleTimeleft(), 0);
    loop.RunFor(1.0);
    EXPECT_FALSE(
        foundation::ExtensionMethods::HasDelayedActionWithId(*feature, Feature::SaleTimerId));
    const int gets = Sent("piggy-bank/get");
    loop.RunFor(3.0);
    EXPECT_EQ(Sent("piggy-bank/get"), gets);
    EXPECT_EQ(overlayCloses, 0);
    loop.RunFor(2.0);
    EXPECT_EQ(Sent("piggy-bank/get"), gets + 1);
    EXPECT_EQ(overlayCloses, 1);
    loop.RunFor(15.0);
    EXPECT_EQ(Sent("piggy-bank/get"), gets + 1);
}

// A sale that arrives with the second answer opens nothing, and two answers with the same sale
// open one popup. The theme names in the cases are keys for choosing a sale; each answer is sent
// with the theme summer, so the popup follows from the sale alone.
TEST_F(PiggybankTest, ThePopupAutoStartIsDecidedByTheFirstAnswerAlone) {
    struct Case {
        std::vector<std::string> themes;
        bool autoStart;
        std::vector<std::string> opened;
    } cases[] = {
        {{"summer", "sale-double"}, true, {}},
        {{"sale-double", "sale-double"}, true, {std::string(Feature::DoublePopupPath)}},
        {{"sale-triple"}, true, {std::string(Feature::TriplePopupPath)}},
        {{"discount"}, true, {std::string(Feature::DiscountPopupPath)}},
        {{"sale-double"}, false, {}},
    };
    // Lies far beyond the time these cases run for, so no sale ends during them.
    const std::int64_t later = kBaseTime + 100000;
    for (const auto& c : cases) {
        // _popupAutoStarted lives as long as the feature: each case starts a new run.
        Object::DestroyImmediate(feature->GetObject());
        // The recorder for updates was attached to the old feature and is not attached again, as
        // these cases look just at overlays.
        feature = &Scene().CreateObject("Piggybank").AddComponent<Feature>();
        loop.RunFrame();
        overlays.clear();
        autoStart = c.autoStart;
        for (const auto& theme : c.themes) {
            // The multiplier separates double from triple, and the last branch takes what is left,
            // the discount.
            const std::string sale = theme == "summer"        ? "null"
                                     : theme == "sale-double" ? Sale("reward-sale", 2, later)
                                     : theme == "sale-triple" ? Sale("reward-sale", 3, later)
                                                              : Sale("payment-sale", 1, later);
            Load(GetAnswer({.theme = "summer", .sale = sale}));
        }
        EXPECT_EQ(overlays, c.opened) << c.themes.front();
    }
}

// Makes Initialize public, so a test can start the scene directly, without a scenes manager.
class TestScene : public Piggybank::PiggybankScene {
public:
    using PiggybankScene::Initialize;
};

TEST_F(PiggybankTest, TwoAnswersThenOneTapBuyOnce) {
    Object& root = Scene().CreateObject("PiggybankScene");
    auto& buttons = Object::Create("ActionButtons", &root).AddComponent<Piggybank::ActionButtons>();
    auto& buy =
        Object::Create("BuyNowButton", &buttons.GetObject()).AddComponent<Piggybank::BuyButton>();
    buttons.buyNowButton = &buy;
    auto& scene = root.AddComponent<TestScene>();
    // The references are set before Initialize, so that the scene finds its buttons when it
    // starts.
    scene.actionButtons = &buttons;
    scene.Initialize({});
    loop.RunFrames(2);
    // Answers the "get" that Initialize has caused; Load then brings the second answer. If each
    // answer added another click handler, one tap would start the purchase twice.
    AnswerJson(GetAnswer({}));
    loop.RunFrames(2);
    Load(GetAnswer({}));
    buy.Purchase();
    loop.RunFrames(2);
    EXPECT_EQ(Sent("piggy-bank/buy"), 1);
    // The request count alone could hide a double start, because a second one may be turned away
    // with this log line instead of being sent.
    EXPECT_EQ(LinesWith("Request already started"), 0);
}

// The fill is completed stages plus the percent as a fraction, divided by four: 2 completed at 50
// percent give 2.5 / 4 = 0.625. It is not capped, so 4 completed at 100 percent give 1.25.
TEST(PiggybankSelector, TheFillIsAQuarterPerStage) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    auto& selector =
        loop.Scenes().ActiveScene().CreateObject("Selector").AddComponent<Piggybank::Selector>();
    struct Case {
        int completed;
        float percent, fill;
    } cases[] = {{0, 50, 0.125F}, {2, 50, 0.625F}, {4, 100, 1.25F}, {1, 0, 0.25F}};
    for (const auto& c : cases) {
        selector.Init(c.completed, c.percent, {1, 2, 3, 4}, 1);
        EXPECT_FLOAT_EQ(selector.GetActualFillAmount(c.percent), c.fill) << c.completed;
    }
    int changes = 0;
    selector.SelectionChanged.Subscribe([&](int) { ++changes; });
    // With two stages completed, stage 2 is the chosen one after Init. In the steps below 3 is out
    // of reach, 2 is already chosen, 1 is the single change and the second 1 is a repeat. The
    // handler is attached before Init, so the count also shows that Init raises no change.
    selector.Init(2, 0, {1, 2, 3, 4}, 1);
    for (int stage : {3, 2, 1, 1}) {
        selector.SetMarkerToPosition(stage);
    }
    EXPECT_EQ(changes, 1) << "above the completed ones and the chosen one do nothing";
    EXPECT_EQ(selector.SelectedStage(), 1);
}

// Equal amounts are shown at once. If they differ, the plain reward appears struck through first:
// still so after 1.9 seconds, without the strike after 3.5 while the count runs, and at the full
// sum after 5.5. Both labels carry the same text, so switching the selection does not alter the
// number.
TEST(PiggybankAmount, ASaleRewardCountsUpFromTheStruckThroughPlainReward) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& root = loop.Scenes().ActiveScene().CreateObject("Amount");
    auto& amount = root.AddComponent<Piggybank::Amount>();
    auto& selected = Object::Create("Selected", &root).AddComponent<foundation::SkinableText>();
    auto& unselected = Object::Create("Unselected", &root).AddComponent<foundation::SkinableText>();
    amount.selected = &selected;
    amount.unselected = &unselected;
    // Expected texts come from the same formatter and options, so the test does not depend on how
    // chips are written.
    const auto chips = [](std::int64_t n) {
        return core::l10n::CoreExtensionMethods::ToChipString(n, false, true, true);
    };
    amount.SetAmount(500, 500);
    EXPECT_EQ(selected.GetText(), chips(500));
    amount.SetAmount(500000, 1000000);
    EXPECT_EQ(selected.GetText(), "<s>" + chips(500000) + "</s>");
    EXPECT_EQ(unselected.GetText(), selected.GetText());
    loop.RunFor(1.9);
    EXPECT_EQ(selected.GetText(), "<s>" + chips(500000) + "</s>");
    loop.RunFor(1.6);
    EXPECT_EQ(selected.GetText().find("<s>"), std::string::npos);
    loop.RunFor(2.0);
    EXPECT_EQ(selected.GetText(), chips(1000000));
    EXPECT_EQ(unselected.GetText(), chips(1000000));
}

TEST_F(PiggybankTest, AFormerPriceThatNeverLoadsIsTriedFourTimesThenOneError) {
    std::vector<double> tries;
    ui::BuyButtonServices services;
    // Reports each product as not loaded yet, which makes the button ask for it through loadId.
    services.getProduct = [](std::string_view) -> StoreProduct* { return nullptr; };
    services.loadId = [&](const std::string& id, ui::BuyButtonServices::LoadedFn,
                          ui::BuyButtonServices::FailedFn failed) {
        // Fails the former price at once and notes the time; requests for other ids stay
        // unanswered, so they add no retries or errors of their own.
        if (id == "offer_299_playstore") {
            tries.push_back(platform::engine::Time::UnscaledNow());
            failed();
        }
    };
    services.loadTier = [](std::int32_t, ui::BuyButtonServices::LoadedFn,
                           ui::BuyButtonServices::FailedFn) {};
    services.subscribeProductsLoaded = [](std::function<void()>) {
        return platform::engine::Subscription();
    };
    ui::BuyButtonServices::Set(services);
    Object& root = Scene().CreateObject("BuyNowButton");
    auto& button = root.AddComponent<Piggybank::BuyButton>();
    button.wasPriceLabel =
        &Object::Create("WasPrice", &root).AddComponent<foundation::SkinableText>();
    loop.RunFrame();
    button.SetWasPrice("offer_299_playstore");
    // Four tries at 2 second steps take about 6 seconds. In the 12 seconds run here a fifth would
    // have shown up, so the count also proves that the retries stop.
    loop.RunFor(12);
    ASSERT_EQ(tries.size(), 4U);
    for (std::size_t i = 1; i < tries.size(); ++i) {
        EXPECT_NEAR(tries[i] - tries[i - 1], 2.0, 0.1);
    }
    EXPECT_EQ(LinesWith("Buybutton maximum retry count reached"), 1);
}

}  // namespace
}  // namespace piggybanktest
