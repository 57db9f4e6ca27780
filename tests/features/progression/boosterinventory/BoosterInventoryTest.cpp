// The booster inventory's records and feature on a manual clock: the finalisation of an
// answer (order, lookup by the first booster's type, the empty category, a duplicate first
// type, a missing "data"), the merge and spin-count tables, the pushes, the queries, the
// purchase layer each purchase type and wallet opens, and the legacy reward keys.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/ApiFixture.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace boosterinventorytest {
namespace {

namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;
namespace json = foundation::json;
using BoosterInventoryV2::BoosterData;
using BoosterInventoryV2::BoosterList;
using BoosterInventoryV2::BoosterPurchaseTypes;
using BoosterInventoryV2::BoosterStatus;
using BoosterInventoryV2::CategoryMap;
using BoosterInventoryV2::DataResponse;
using BoosterInventoryV2::Feature;
using BoosterInventoryV2::ModifiedBy;

std::string Booster(const std::string& type, const std::string& multiplier,
                    const std::string& status, const std::string& extra = "") {
    return R"({"type":")" + type + R"(","status":")" + status + R"(","multiplier":")" + multiplier +
           "\"" + extra + "}";
}

// The boosters are passed as finished JSON, and none at all gives an empty list. The category's
// own type may differ from that of its boosters, which the lookup tests make use of.
std::string Category(int id, const std::string& type, const std::vector<std::string>& boosters,
                     bool enabled = true) {
    std::string list;
    for (const auto& b : boosters) {
        list += (list.empty() ? "" : ",") + b;
    }
    return R"({"type":")" + type + R"(","enabled":)" + (enabled ? "true" : "false") +
           R"(,"categoryId":)" + std::to_string(id) + R"(,"boosters":[)" + list + "]}";
}

// The answer of a new player: xp (two of three owned, x2 active), rudevav and a sale.
std::string Inventory() {
    return R"({"status":200,"data":{"xp":)" +
           Category(
               1, "xp-booster",
               {Booster("xp-booster", "2", "active",
                        R"(,"spinCount":10,"maxCap":50,"buy":{"spins":10,"joker":500})"),
                Booster("xp-booster", "3", "open", R"(,"spinCount":5)"),
                Booster(
                    "xp-booster", "5", "none",
                    R"(,"buy":{"spins":5,"chips":500,"shopItem":{"priceCents":499,"slug":"xp-5"}})")}) +
           R"(,"rudevav":)" +
           Category(
               2, "rudevav-booster",
               {Booster("rudevav-booster", "2", "none", R"(,"buy":{"spins":20,"chips":500})")}) +
           R"(,"sale":{"type":"booster","subtype":"spins","value":50,"expire":1900000000}}})";
}

// Takes the content of "data", not the whole answer, and lets an exception from Finalize reach the
// caller.
DataResponse Finalized(const std::string& data) {
    DataResponse response;
    response.Finalize(json::Value::Parse(data));
    return response;
}

// Returns the keys in the map's own order, so that a comparison also checks the sorting.
std::vector<std::string> Keys(const CategoryMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, category] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(BoosterDataResponse, FinalisingOrdersByIdAndLooksUpByTheFirstBoostersType) {
    const auto response =
        Finalized("{\"a\":" + Category(3, "first", {Booster("xp-booster", "2", "open")}) +
                  ",\"b\":" + Category(7, "second", {Booster("symbols-booster", "2", "open")}) +
                  ",\"c\":" + Category(7, "third", {Booster("rudevav-booster", "2", "open")}) +
                  ",\"empty\":" + Category(9, "piggy-bank-booster", {}) + ",\"gone\":null" +
                  R"(,"sale":{"type":"t","expire":1700000000}})");
    // Sorted by descending id: 9, 7, 7, 3. The two categories with id 7 keep their order from the
    // answer, b before c. The null entry is dropped and the sale is not treated as a category.
    EXPECT_EQ(Keys(response.Data), (std::vector<std::string>{"empty", "b", "c", "a"}));
    ASSERT_TRUE(response.DataByType.has_value());
    // The empty category has no first booster to be keyed by, so it appears in Data but not here.
    EXPECT_EQ(Keys(*response.DataByType),
              (std::vector<std::string>{"symbols-booster", "rudevav-booster", "xp-booster"}));
    ASSERT_NE(response["symbols-booster"], nullptr);
    // The key is the first booster's type, and the record found still carries its own type,
    // "second". That own type is no key, as the next check shows.
    EXPECT_EQ(response["symbols-booster"]->Type, "second");
    EXPECT_EQ(response["second"], nullptr);
    EXPECT_EQ(response["piggy-bank-booster"], nullptr);
    ASSERT_NE(response.Sale, nullptr);
    EXPECT_EQ(response.Sale->Expire, 1700000000);
}

TEST(BoosterDataResponse, AnAnswerWithoutDataFailsAndAnEmptyOneFindsNothing) {
    // A null "data" is an error, whereas an empty object is a valid inventory with no categories
    // and no sale.
    EXPECT_ANY_THROW(Finalized("null"));
    const auto empty = Finalized("{}");
    EXPECT_TRUE(empty.Data.empty());
    EXPECT_EQ(empty.Sale, nullptr);
    EXPECT_EQ(empty["xp-booster"], nullptr);
}

TEST(BoosterDataResponse, ADuplicateFirstTypeKeepsTheFirstCategoryAndWarns) {
    std::vector<std::string> lines;
    // The sink is global and captures a local vector, so the previous one is kept and put back
    // below.
    auto previous = platform::engine::PlatformLog::SetSink(
        [&](platform::engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    foundation::LogSettings settings;
    settings.tags = {"boosters"};
    foundation::Log::SetLogSettings(settings);
    foundation::Log::SetLogTags({foundation::LogTag{"boosters"}});
    // Id 5 sorts before id 4, so "one" claims the shared type and "two" is the duplicate that gets
    // reported.
    const auto response =
        Finalized("{\"a\":" + Category(5, "one", {Booster("xp-booster", "2", "open")}) +
                  ",\"b\":" + Category(4, "two", {Booster("xp-booster", "3", "open")}) + "}");
    // Restored before the first ASSERT, which could leave the test early with the sink still
    // pointing at the local vector.
    platform::engine::PlatformLog::SetSink(previous);
    foundation::Log::SetLogSettings({});
    foundation::Log::SetLogTags({});
    ASSERT_NE(response["xp-booster"], nullptr);
    EXPECT_EQ(response["xp-booster"]->Type, "one");
    // One duplicate must give exactly one warning.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.find("type xp-booster") != l.npos; }),
              1);
}

TEST(BoosterDataRecords, StatusTextsAndTheFirstBoosterOfAMultiplierWin) {
    auto response = Finalized(
        "{\"a\":" +
        Category(1, "xp-booster",
                 {Booster("xp-booster", "2", "Active"), Booster("xp-booster", "3", "active"),
                  Booster("xp-booster", "2", "open"), Booster("xp-booster", "4", "odd")}) +
        "}");
    const auto category = response["xp-booster"];
    ASSERT_NE(category, nullptr);
    // Find returns the first x2, whose status "Active" is not recognised because the comparison is
    // case-sensitive. The later open x2 stays hidden behind it.
    EXPECT_EQ(category->Find("2")->Status(), BoosterStatus::None);
    EXPECT_EQ(category->Find("3")->Status(), BoosterStatus::Active);
    EXPECT_EQ(category->Find("4")->Status(), BoosterStatus::None);
    EXPECT_EQ(category->Find("9"), nullptr);
    EXPECT_EQ(category->GetActiveBooster()->Multiplier, "3");
    // The misspelt "Active" and the unknown "odd" both count as None, which makes two. The second
    // x2, out of reach for Find, is still counted as Open.
    EXPECT_EQ(category->WithStatus(BoosterStatus::None).size(), 2u);
    EXPECT_EQ(category->WithStatus(BoosterStatus::Open).size(), 1u);
}

TEST(BoosterDataRecords, MergeKeepsOrTakesTheShopItemAndCopiesPrices) {
    struct Case {
        const char* name;
        const char* held;
        const char* newer;
        // An empty optional here means that the merged record must not have this price at all.
        std::optional<int> priceCents;
        std::optional<int> joker;
        std::optional<std::int64_t> chips;
        int spins;
    };
    // Joker and chip prices are taken over even when the newer record lacks them, but a held shop
    // item survives. In the first case 5 spins, 3 jokers and 499 cents meet 8 spins and 900 chips,
    // leaving 8 spins, no joker price, 900 chips and still 499 cents.
    const Case cases[] = {
        {"newer without shop item keeps the held one",
         R"({"buy":{"spins":5,"joker":3,"shopItem":{"priceCents":499}}})",
         R"({"buy":{"spins":8,"chips":900}})", 499, std::nullopt, 900, 8},
        {"held without shop item takes the newer one", R"({"buy":{"spins":5}})",
         R"({"buy":{"spins":6,"shopItem":{"priceCents":999}}})", 999, std::nullopt, std::nullopt,
         6},
        {"both shop items: the newer one's members", R"({"buy":{"shopItem":{"priceCents":1}}})",
         R"({"buy":{"spins":2,"joker":7,"shopItem":{"priceCents":2}}})", 2, 7, std::nullopt, 2},
        {"newer without buy keeps the held buy", R"({"buy":{"spins":4,"joker":1}})", R"({})",
         std::nullopt, 1, std::nullopt, 4},
        {"held without buy takes the newer", R"({})", R"({"buy":{"spins":3,"chips":10}})",
         std::nullopt, std::nullopt, 10, 3},
    };
    for (const auto& c : cases) {
        auto held = json::Parse<BoosterData>(c.held);
        const auto newer = json::Parse<BoosterData>(c.newer);
        held.Update(newer);
        // The checks below read through this pointer, so a missing buy record ends the test here.
        ASSERT_NE(held.Buy, nullptr) << c.name;
        EXPECT_EQ(held.Buy->Spins, c.spins) << c.name;
        EXPECT_EQ(held.Buy->Joker, c.joker) << c.name;
        EXPECT_EQ(held.Buy->Chips, c.chips) << c.name;
        // A missing shop item is turned into an empty optional so that one comparison covers both
        // its absence and its price.
        EXPECT_EQ(
            held.Buy->ShopItem ? std::optional<int>(held.Buy->ShopItem->PriceCents) : std::nullopt,
            c.priceCents)
            << c.name;
    }
}

TEST(BoosterDataRecords, MergeCopiesStatusCountAndCapButKeepsTypeAndSpinsWas) {
    auto held = json::Parse<BoosterData>(
        R"({"type":"xp-booster","status":"open","spinCount":5,"maxCap":10,"buy":{"spinsWas":3}})");
    // The newer record has no spin count on purpose, and its type and spinsWas differ from the
    // held ones.
    held.Update(json::Parse<BoosterData>(
        R"({"type":"other","status":"active","maxCap":20,"buy":{"spinsWas":9}})"));
    EXPECT_EQ(held.Type, "xp-booster");
    EXPECT_EQ(held.Status(), BoosterStatus::Active);
    // A missing count overwrites the held 5 with nothing; it does not mean "unchanged".
    EXPECT_EQ(held.SpinCount, std::nullopt);
    EXPECT_EQ(held.MaxCap, 20);
    // The held 3 stays although the newer buy record says 9.
    EXPECT_EQ(held.Buy->SpinsWas, 3);
}

// Installs the services before the feature is created and keeps what they are asked to do in plain
// members. No popup is opened and no session is reloaded here; a test reads the recorded calls
// instead.
class BoosterFeatureTest : public apitest::ApiTest {
protected:
    BoosterFeatureTest() {
        foundation::LogSettings settings;
        // Both tags have to be enabled for Logged to find lines written under them.
        settings.tags = {"mapi", "boosters"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"boosters"}});
        Feature::Services services;
        // Reads the member at the time of the call, so a test can change the wallet between two
        // purchases.
        services.walletChips = [this] { return chips; };
        services.walletJokers = [this] { return jokers; };
        services.reloadSession = [this](bool force) { sessionReloads.push_back(force); };
        services.showPopupScene = [this](const std::string& address,
                                         std::optional<foundation::SceneParameter> parameter) {
            // A recorded popup is its address, with a suffix if a booster was handed along. This
            // lets one string comparison cover the layer and its parameter.
            shown.push_back(
                address + (parameter && parameter->ContainsKey("booster") ? " with booster" : ""));
        };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("Boosters").AddComponent<Feature>();
        feature->featureName = "booster-inventory";
        updates = feature->Updated.SubscribeScoped(
            [this](Feature& f) { updated.push_back(f.LastModifiedBy()); });
        // Lets the new component start, and the clear that follows drops whatever reasons this
        // already raised.
        loop.RunFrame();
        updated.clear();
    }
    // The services are static and their lambdas capture this fixture, so they must not outlive it.
    ~BoosterFeatureTest() override { Feature::SetServices({}); }

    // The first frames let the request go out, since AnswerJson needs one to answer; the later
    // ones deliver the answer and the Updated that follows it.
    void Load(const std::string& answer = Inventory()) {
        feature->SendGetUserBoosterRequest({}, ModifiedBy::Get);
        loop.RunFrames(3);
        AnswerJson(answer);
        loop.RunFrames(3);
    }
    // Adds the envelope of a user-boosters message around the payload. The payload is raw JSON and
    // may be a string or an array as well as an object.
    void Push(const std::string& payload) {
        feature->ParseMessage(json::Value::Parse(
            R"({"s":"suite","target":"user","type":"user-boosters","payload":)" + payload + "}"));
    }
    // Only for boosters the loaded inventory contains; the check puts the type and multiplier into
    // the failure text.
    BoosterData& Held(const std::string& type, const std::string& multiplier) {
        auto booster = feature->GetBooster(type, multiplier);
        EXPECT_NE(booster, nullptr) << type << " x" << multiplier;
        return *booster;
    }

    std::int64_t chips = 1000;
    std::int32_t jokers = 500;
    std::vector<bool> sessionReloads;
    std::vector<std::string> shown;
    std::vector<ModifiedBy> updated;
    // Declared after the vector its callback writes to, so it is destroyed, and the subscription
    // ended, before that vector.
    platform::engine::Subscription updates;
    // Owned by the scene object it was added to, not by the fixture.
    Feature* feature = nullptr;
};

TEST_F(BoosterFeatureTest, NothingLoadedAnswersNullAndEmpty) {
    // Before a load a single booster is a null pointer, a query by status is an empty optional and
    // the overall lists are simply empty. None of them may fail.
    EXPECT_EQ(feature->GetBooster("xp-booster", "2"), nullptr);
    EXPECT_EQ(feature->GetActiveBoosterFromCategory("xp-booster"), nullptr);
    EXPECT_FALSE(feature->GetOpenBoosterFromCategory("xp-booster").has_value());
    EXPECT_TRUE(feature->ActiveBoosters().empty());
    EXPECT_TRUE(feature->AllBoosters().empty());
    EXPECT_FALSE(Feature::HasSaleBooster());
}

TEST_F(BoosterFeatureTest, ALoadAnswersTheQueries) {
    Load();
    // One load raises one update, with the reason given to the request.
    ASSERT_EQ(updated, (std::vector<ModifiedBy>{ModifiedBy::Get}));
    EXPECT_EQ(feature->GetActiveBoosterFromCategory("xp-booster")->Multiplier, "2");
    EXPECT_EQ(feature->GetOpenBoosterFromCategory("xp-booster")->size(), 1u);
    EXPECT_EQ(feature->GetNoneBoosterFromCategory("rudevav-booster")->size(), 1u);
    // An empty multiplier matches nothing; it does not stand for any booster of the type.
    EXPECT_EQ(feature->GetBooster("xp-booster", ""), nullptr);
    // From the default inventory: xp x2 is active, xp x5 and rudevav x2 are not owned, and three
    // xp boosters plus one rudevav booster make four.
    EXPECT_EQ(feature->ActiveBoosters().size(), 1u);
    EXPECT_EQ(feature->AllNoneBoosters().size(), 2u);
    EXPECT_EQ(feature->AllBoosters().size(), 4u);
    EXPECT_TRUE(Feature::HasSaleBooster());
}

TEST_F(BoosterFeatureTest, AFailedLoadOrOneWithoutDataKeepsTheHeldInventory) {
    Load();
    // Compared by identity at the end, so even an equal inventory built anew would fail the test.
    const auto held = feature->BoosterCategories();
    // This answer reports success but has no "data", so it must be handled like the failing one
    // after it.
    Load(R"({"status":200})");
    Load(R"({"status":500,"errors":[{"code":500,"message":"down"}]})");
    EXPECT_EQ(feature->BoosterCategories(), held);
}

TEST_F(BoosterFeatureTest, SpinDecreasePushesChangeHeldCountsAndRaiseUpdatedOncePerFrame) {
    Load();
    updated.clear();
    std::vector<std::size_t> decreased;
    auto token = feature->OnBoosterSpinsDecreased.SubscribeScoped(
        [&](const BoosterList& list) { decreased.push_back(list.size()); });
    // Four entries take four paths: x2 is set to 9, x3 has no count and loses its held 5, x7 is
    // not in its held category and is logged, and the unknown type is skipped without a log line.
    Push(R"({"event":"booster-spin-decrease","updates":[)" +
         Booster("xp-booster", "2", "active", R"(,"spinCount":9)") + "," +
         Booster("xp-booster", "3", "open") + "," + Booster("xp-booster", "7", "open") + "," +
         Booster("unknown-booster", "2", "open") + "]}");
    // A push with no updates must not raise the event, so only one list size is recorded below.
    Push(R"({"event":"booster-spin-decrease","updates":[]})");
    loop.RunFrames(2);
    EXPECT_EQ(Held("xp-booster", "2").SpinCount, 9);
    EXPECT_EQ(Held("xp-booster", "3").SpinCount, std::nullopt);
    // Subscribers receive the list as pushed, including the two entries that match no held
    // booster.
    EXPECT_EQ(decreased, (std::vector<std::size_t>{4}));
    EXPECT_EQ(updated, (std::vector<ModifiedBy>{ModifiedBy::SpinsCountChanged}));
    EXPECT_TRUE(Logged("Error while updating booster spins count [xp-booster]-[x 7]"));
    EXPECT_FALSE(Logged("unknown-booster"));
}

TEST_F(BoosterFeatureTest, ACategoryPushMergesByTheHeldCategorysOwnType) {
    Load();
    updated.clear();
    // The keys, ids and empty category types are deliberately useless, so the merge has to go by
    // the type of the boosters. The x9 entry matches no held booster.
    Push(R"({"anything":)" +
         Category(0, "", {Booster("xp-booster", "3", "active", R"(,"spinCount":40)")}) +
         R"(,"other":)" + Category(0, "", {Booster("xp-booster", "9", "active")}) + "}");
    // Sent before a frame has run, so both pushes have to share a single update.
    Push(R"({"more":)" +
         Category(0, "", {Booster("rudevav-booster", "2", "open", R"(,"spinCount":20)")}) + "}");
    loop.RunFrames(2);
    EXPECT_EQ(Held("xp-booster", "3").SpinCount, 40);
    EXPECT_EQ(Held("xp-booster", "3").Status(), BoosterStatus::Active);
    EXPECT_EQ(Held("rudevav-booster", "2").Status(), BoosterStatus::Open);
    EXPECT_EQ(updated, (std::vector<ModifiedBy>{ModifiedBy::SocketUpdate}));
}

TEST_F(BoosterFeatureTest, AnUnreadablePushIsLoggedAndDropped) {
    Load();
    updated.clear();
    // A string and an array are valid JSON but no map of categories, so both are logged and raise
    // no update.
    Push(R"("no json")");
    Push("[1,2]");
    loop.RunFrames(2);
    EXPECT_TRUE(Logged("Error while parsing socket response!"));
    EXPECT_TRUE(updated.empty());
    // Here the payload is an object, but its categories have the wrong shape. The held records
    // must come through unchanged.
    Push(R"({"xp":[1,2],"rudevav":{"boosters":"none"}})");
    loop.RunFrames(2);
    EXPECT_EQ(Held("xp-booster", "2").SpinCount, 10);
    EXPECT_EQ(Held("rudevav-booster", "2").Status(), BoosterStatus::None);
}

TEST_F(BoosterFeatureTest, ABuyReloadsTheSessionEitherWayAndMergesItsAnswer) {
    Load();
    updated.clear();
    feature->SendBuyUserBoosterRequest("xp-booster", "5");
    loop.RunFrames(3);
    // The multiplier is sent as a string, the same form in which the records hold it.
    EXPECT_EQ(json::Value::Parse(sent.back().body)["multiplier"].AsString(), "5");
    // The answer uses an arbitrary key, so the merge again depends on the type and not on the name
    // in the map.
    AnswerJson(
        R"({"status":200,"data":{"x":)" +
        Category(1, "xp-booster", {Booster("xp-booster", "5", "open", R"(,"spinCount":5)")}) +
        "}}");
    loop.RunFrames(3);
    EXPECT_EQ(Held("xp-booster", "5").Status(), BoosterStatus::Open);
    // The buy's answer counts as an unlock, and reports it once.
    EXPECT_EQ(updated, (std::vector<ModifiedBy>{ModifiedBy::Unlock}));
    feature->SendBuyUserBoosterRequest("xp-booster", "5");
    loop.RunFrames(3);
    // The second buy fails, yet it has to ask for a session reload just like the first.
    AnswerJson(R"({"status":500,"errors":[{"code":500,"message":"down"}]})", 500);
    loop.RunFrames(3);
    // One entry per buy, and neither reload is forced.
    EXPECT_EQ(sessionReloads, (std::vector<bool>{false, false}));
}

TEST_F(BoosterFeatureTest, AnActivationIsHandedOnAndChangesNothingHeld) {
    Load();
    std::vector<std::string> changed;
    // The handler sees the categories from the answer, not the held ones, so the new status is
    // visible only here.
    auto token = feature->OnBoosterStatusChanged.SubscribeScoped([&](const CategoryMap& map) {
        changed.push_back(map.front().second->Find("3")->StatusString);
    });
    feature->SendActivateUserBoosterRequest("xp-booster", "3");
    loop.RunFrames(3);
    AnswerJson(R"({"status":200,"data":{"x":)" +
               Category(1, "xp-booster", {Booster("xp-booster", "3", "active")}) + "}}");
    loop.RunFrames(3);
    EXPECT_EQ(changed, (std::vector<std::string>{"active"}));
    // The held record is still open after the activation was answered, so a subscriber must not
    // expect GetBooster to show the new status yet.
    EXPECT_EQ(Held("xp-booster", "3").Status(), BoosterStatus::Open);
}

TEST_F(BoosterFeatureTest, TheBuySpinsLayerFollowsThePurchaseTypeAndTheWallet) {
    Load();
    const auto joker = feature->GetBooster("xp-booster", "2");              // 500 jokers
    const auto chipsBooster = feature->GetBooster("rudevav-booster", "2");  // 500 chips
    const auto noPrice = feature->GetBooster("xp-booster", "3");
    struct Case {
        BoosterInventoryV2::BoosterPtr booster;
        BoosterPurchaseTypes type;
        std::int32_t jokers;
        std::int64_t chips;
        std::string opened;
    };
    // A wallet that holds exactly the price is enough: 500 opens the purchase layer and 499 the
    // layer for missing funds. A missing price or booster opens nothing, except that real money
    // needs no joker or chip price. Type None opens nothing even with a full wallet.
    const Case cases[] = {
        {joker, BoosterPurchaseTypes::Jokers, 500, 0,
         "boosterinventoryv2/Scenes/BuyWithJokers with booster"},
        {joker, BoosterPurchaseTypes::Jokers, 499, 0, "boosterinventoryv2/Scenes/NoJokersLayer"},
        {noPrice, BoosterPurchaseTypes::Jokers, 500, 0, ""},
        {chipsBooster, BoosterPurchaseTypes::Chips, 0, 500,
         "boosterinventoryv2/Scenes/BuyWithChips with booster"},
        {chipsBooster, BoosterPurchaseTypes::Chips, 0, 499,
         "boosterinventoryv2/Scenes/NoChipsLayer"},
        {nullptr, BoosterPurchaseTypes::Chips, 0, 500, ""},
        {noPrice, BoosterPurchaseTypes::RealMoney, 0, 0,
         "boosterinventoryv2/Scenes/BuyWithRealMoney with booster"},
        {joker, BoosterPurchaseTypes::None, 500, 500, ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a popup from the previous one cannot satisfy the
        // comparison.
        shown.clear();
        jokers = c.jokers;
        chips = c.chips;
        feature->OpenBuySpinsLayer(c.booster, c.type);
        // An empty expectation means that no popup may be requested at all, not one with an empty
        // address.
        EXPECT_EQ(shown, c.opened.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.opened})
            << c.opened << " " << static_cast<int>(c.type);
    }
    // The joker message belongs to the booster without a price and the chip message to the null
    // booster.
    EXPECT_TRUE(Logged("Joker amount must be not null"));
    EXPECT_TRUE(Logged("Chips amount must be not null"));
}

TEST_F(BoosterFeatureTest, LegacyRewardKeysBecomeBoosterTypesExactly) {
    // Only exact, lower-case legacy keys are translated. A key with other capitals, or one that is
    // already current, passes through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"piggybank-booster", "piggy-bank-booster"},
        {"rudevav-spin-booster", "rudevav-booster"},
        {"clubslevelbooster", "clubs-level-booster"},
        {"clubs-challenge-spin-booster", "clubs-challenge-booster"},
        {"PiggyBank-Booster", "PiggyBank-Booster"},
        {"xp-booster", "xp-booster"},
    };
    for (const auto& [from, to] : cases) {
        // HandleReward rewrites the key in place, so it gets a copy and the table entry stays
        // available for the failure text.
        std::string key = from;
        core::data::SerializedReward reward;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, to) << from;
    }
}

}  // namespace
}  // namespace boosterinventorytest
