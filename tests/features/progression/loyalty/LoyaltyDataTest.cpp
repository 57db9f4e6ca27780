// The loyalty state from the heartbeat, the tier push and the tier table: layers kept or
// replaced, the offer (null, price tiers from slugs, the special-offer form), the layer types,
// the client's personal-rudevav table, tiers out of range and missing or wrong blocks, the
// gift popup, the derived tier values and the time left in the month.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyReaders.h"
#include "features/progression/loyalty/LoyaltyRequests.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace loyaltydatatest {
namespace {

namespace Loyalty = features::progression::Loyalty;
namespace json = foundation::json;
using Loyalty::Feature;
using Loyalty::OfferType;

// points and currentPoints differ on purpose (1000 and 1250), so a test can tell which of them was
// read. The block has no field for the personal rudevav share, which therefore has to come from
// the client.
constexpr const char* Data =
    R"({"name": "amber", "points": 1000, "bonus_level_hourly_dlb": 0.1, "bonus_purchase": 0.15,
        "bonus_loyalty_points": 0.2, "special_slots": true, "special_rudevavs": false,
        "phone_service": true, "monthly_surprise": true, "currentPoints": 1250, "level": 2,
        "monthlyPoints": 120, "monthlyGoalPoints": 1000, "monthlyGoalShow": true})";

// Builds a layer in the form that carries its goods directly. The point and level values are
// fixed, so a test changes just the type and the slug.
std::string OfferLayer(const std::string& type, const std::string& slug) {
    return R"({"type": ")" + type + R"(", "data": {"slug": ")" + slug +
           R"(", "missingPoints": 750, "collectedPoints": 250, "currentLevel": 1, "newLevel": 2,
              "goods": [{"type": "chips", "amount": "500000"}]}})";
}

// Holds two rewards, so it can be told apart from a gift with a single one.
constexpr const char* GiftLayer =
    R"({"type": "monthly-surprise", "data": {"level": 1, "details": {"items": [
        {"type": "chips", "amount": "100000"}, {"type": "loyaltypoints", "amount": "50"}]}}})";

// One request for a popup, written down instead of opening a scene. The parameter is optional
// because a popup can be asked for without one.
struct Shown {
    std::string address;
    std::optional<foundation::SceneParameter> parameter;
};

class LoyaltyDataTest : public apitest::ApiTest {
protected:
    // The services are set before the component is created, so the feature cannot ask for a popup
    // without being recorded. The log tags are needed by the tests that look for a warning.
    LoyaltyDataTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "loyalty"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"loyalty"}});
        Feature::Services services;
        services.showPopupScene = [this](const std::string& address, const auto& parameter) {
            shown.push_back({address, parameter});
        };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("Loyalty").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The services are static and their lambda writes into this fixture's list, so they must not
    // outlive it.
    ~LoyaltyDataTest() override { Feature::SetServices({}); }

    // Adds the outer braces, so the callers pass bare members and can join several with commas.
    void Heartbeat(const std::string& fields) {
        feature->SetLoyaltyData(json::Value::Parse("{" + fields + "}"));
    }
    // Tier i starts at i * 1000 points, from 0 for tier 0 to 8000 for tier 8, so a wrong index
    // shows up in the result.
    std::vector<Loyalty::LoyaltyLevelDetails> NineTiers() {
        std::vector<Loyalty::LoyaltyLevelDetails> table(9);
        for (int i = 0; i < 9; ++i) {
            table[static_cast<std::size_t>(i)].Points = i * 1000;
        }
        return table;
    }

    Feature* feature = nullptr;
    std::vector<Shown> shown;
};

TEST_F(LoyaltyDataTest, TheDataBlockSetsTierPointsMonthAndBenefitsWithTheClientsRudevavShare) {
    Heartbeat(std::string(R"("loyalty": )") + Data + R"(, "loyaltyLevelUp": 3)");
    EXPECT_EQ(feature->Level(), 2);
    EXPECT_EQ(feature->Points(), 1250) << "the status points come from currentPoints";
    // Read from the field beside the loyalty block and not from inside it.
    EXPECT_EQ(feature->LevelUpLoyaltyReward(), 3);
    EXPECT_EQ(feature->MonthlyPoints(), 120);
    EXPECT_EQ(feature->MonthlyGoalPoints(), 1000);
    EXPECT_TRUE(feature->MonthlyGoalShow());
    const auto& benefits = feature->Benefits();
    EXPECT_FLOAT_EQ(benefits.ExtraChips, 0.1f);
    EXPECT_FLOAT_EQ(benefits.ShopBonus, 0.15f);
    EXPECT_FLOAT_EQ(benefits.StatusPoints, 0.2f);
    // The share for tier 2 from the client's table, where tiers 0, 1 and 2 have 0, 0.05 and 0.15.
    EXPECT_FLOAT_EQ(benefits.PersonalRudevav, 0.15f);
    EXPECT_TRUE(benefits.MonthlyGift);
    EXPECT_TRUE(benefits.VipSupport);
    EXPECT_TRUE(benefits.SpecialSlots);
    EXPECT_FALSE(benefits.SpecialRudevavs);
    EXPECT_TRUE(feature->HasData());
}

// Tiers run from 0 to 8. A block with a bad or missing tier is turned down as a whole: its 5
// points must not replace the 1250, even though that field is well formed.
TEST_F(LoyaltyDataTest, ATierOutsideTheNineOrAWrongOrMissingBlockKeepsThePreviousState) {
    Heartbeat(std::string(R"("loyalty": )") + Data);
    const std::pair<const char*, std::string> cases[] = {
        {"tier 9", R"("loyalty": {"level": 9, "currentPoints": 5})"},
        {"tier -1", R"("loyalty": {"level": -1, "currentPoints": 5})"},
        {"no tier", R"("loyalty": {"currentPoints": 5})"},
        {"no object", R"("loyalty": "amber")"},
        {"missing", R"("other": 1)"},
    };
    for (const auto& [name, fields] : cases) {
        // Emptied for each case, so a warning from the case before cannot satisfy this one.
        lines.clear();
        Heartbeat(fields);
        EXPECT_EQ(feature->Level(), 2) << name;
        EXPECT_EQ(feature->Points(), 1250) << name;
        // A heartbeat without the block is an ordinary one and needs no warning; the other cases
        // have a block that cannot be used, and that is logged.
        if (std::string(name) != "missing") {
            EXPECT_TRUE(Logged("Loyalty heartbeat: \"loyalty\"")) << name;
        }
    }
}

TEST_F(LoyaltyDataTest, TheOfferIsReplacedByEveryOfferBlockAndANonObjectMeansNone) {
    Heartbeat(
        R"("loyaltyOffer": {"slug": "offer499", "goods": [{"type": "chips", "amount": "5"}]})");
    ASSERT_TRUE(feature->Offer().Rewards);
    EXPECT_EQ(feature->Offer().OfferSlug, "offer499");
    EXPECT_EQ(feature->Offer().PriceTier, 499);
    EXPECT_EQ(feature->Offer().Rewards->size(), 1U);
    // A missing block and a null block mean different things: the first says nothing about the
    // offer, the second takes it away.
    Heartbeat(R"("other": 1)");
    EXPECT_TRUE(feature->Offer().Rewards) << "a heartbeat without the block keeps the offer";
    for (const char* none : {"null", "[]", "\"offer\""}) {
        // Puts an offer back before each value, so that every one of the three has something to
        // clear.
        Heartbeat(R"("loyaltyOffer": {"slug": "offer499", "goods": []})");
        Heartbeat(std::string(R"("loyaltyOffer": )") + none);
        EXPECT_FALSE(feature->Offer().Rewards) << none;
        EXPECT_EQ(feature->Offer().OfferSlug, "") << none;
    }
}

// Digits are gathered wherever they stand and the first point or comma ends the search: "abc12.5"
// gives 12 and "x1,9" gives 1. A slug without digits, or an empty one, gives 0. Both the
// heartbeat's own offer and the layer offers follow this rule.
TEST_F(LoyaltyDataTest, PriceTiersComeFromTheSlugsDigitsUpToTheFirstDecimalMark) {
    const std::pair<const char*, int> cases[] = {
        {"offer499", 499}, {"abc12.5", 12}, {"abc", 0}, {"x1,9", 1}, {"", 0}};
    for (const auto& [slug, tier] : cases) {
        Heartbeat(R"("loyaltyOffer": {"slug": ")" + std::string(slug) + R"(", "goods": []})");
        EXPECT_EQ(feature->Offer().PriceTier, tier) << slug;
        Heartbeat(R"("loyaltyLayers": [)" + OfferLayer("montly-offer", slug) + "]");
        ASSERT_EQ(feature->LoyaltyLayersOffers().size(), 1U);
        EXPECT_EQ(feature->LoyaltyLayersOffers()[0].PriceTier, tier) << slug;
    }
}

// A type that is not known still yields an offer, of the Default kind, so a new layer type does
// not make the offer disappear.
TEST_F(LoyaltyDataTest, TheLayerTypeNamesTheOfferKind) {
    const std::pair<const char*, OfferType> cases[] = {
        {"level-dropped", OfferType::StateDown},     {"regulation-drop", OfferType::HoldState},
        {"regulation-offer", OfferType::LastChance}, {"montly-offer", OfferType::Default},
        {"something-new", OfferType::Default},
    };
    for (const auto& [type, kind] : cases) {
        Heartbeat(R"("loyaltyLayers": [)" + OfferLayer(type, "offer299") + "]");
        ASSERT_EQ(feature->LoyaltyLayersOffers().size(), 1U) << type;
        const auto& offer = feature->LoyaltyLayersOffers()[0];
        EXPECT_EQ(offer.OfferType, kind) << type;
        EXPECT_EQ(offer.MissingPoints, 750) << type;
        EXPECT_EQ(offer.CollectedPoints, 250) << type;
        EXPECT_EQ(offer.CurrentLevel, 1) << type;
        EXPECT_EQ(offer.NewLevel, 2) << type;
    }
}

TEST_F(LoyaltyDataTest, AnEmptyLayerListKeepsTheLayersAndANonEmptyOneReplacesThem) {
    Heartbeat(R"("loyaltyLayers": [)" + OfferLayer("montly-offer", "offer499") + "," + GiftLayer +
              "]");
    ASSERT_EQ(feature->LoyaltyLayersOffers().size(), 1U);
    ASSERT_TRUE(feature->Gift());
    Heartbeat(R"("loyaltyLayers": [])");
    EXPECT_EQ(feature->LoyaltyLayersOffers().size(), 1U);
    EXPECT_TRUE(feature->Gift());
    // A value of the wrong type is handled like an empty list, in that the layers stay, but it
    // also leaves a warning.
    Heartbeat(R"("loyaltyLayers": "broken")");
    EXPECT_EQ(feature->LoyaltyLayersOffers().size(), 1U);
    EXPECT_TRUE(Logged("\"loyaltyLayers\" is no array"));
    // The new list replaces the old one as a whole and keeps the order of the array, so offer199
    // is at index 1.
    Heartbeat(R"("loyaltyLayers": [)" + OfferLayer("regulation-drop", "offer99") + "," +
              OfferLayer("level-dropped", "offer199") + "]");
    ASSERT_EQ(feature->LoyaltyLayersOffers().size(), 2U);
    EXPECT_EQ(feature->LoyaltyLayersOffers()[1].OfferSlug, "offer199");
    EXPECT_FALSE(feature->Gift()) << "a list without the gift layer clears it";
}

TEST_F(LoyaltyDataTest, AnOfferLayerWithoutGoodsReadsTheSpecialOffer) {
    Heartbeat(R"("loyaltyLayers": [{"type": "montly-offer", "data": {"missingPoints": 10,
        "specialOffer": {"slug": "special499", "goods": [{"type": "chips", "amount": "1"},
                                                          {"type": "loyaltypoints", "amount": "2"}]}}}])");
    ASSERT_EQ(feature->LoyaltyLayersOffers().size(), 1U);
    const auto& offer = feature->LoyaltyLayersOffers()[0];
    EXPECT_EQ(offer.OfferSlug, "special499");
    EXPECT_EQ(offer.PriceTier, 499);
    ASSERT_TRUE(offer.Rewards);
    ASSERT_EQ(offer.Rewards->size(), 2U);
    EXPECT_EQ((*offer.Rewards)[1].Key(), "loyaltypoints");
    // The slug and the goods come from the inner special offer, while the points still come from
    // the data object around it.
    EXPECT_EQ(offer.MissingPoints, 10);
    // The test for the goods key is case-sensitive: "Goods" does not count, so the special offer
    // is read here too and its slug wins.
    Heartbeat(R"("loyaltyLayers": [{"type": "montly-offer", "data": {"Goods": [],
        "specialOffer": {"slug": "ignored7", "goods": []}}}])");
    EXPECT_EQ(feature->LoyaltyLayersOffers()[0].OfferSlug, "ignored7")
        << "only the exact key \"goods\" keeps the record as mapped";
}

// Two gift layers in one heartbeat lead to one popup with the later gift, which has 1 reward where
// the first has 2. The feature does not remember that it has shown a gift, so the next heartbeat
// asks for the popup again.
TEST_F(LoyaltyDataTest, AGiftLayerOpensTheGiftPopupAtEveryHeartbeatAndTheLastGiftWins) {
    const std::string two = R"({"type": "monthly-surprise", "data": {"details": {"items": [
        {"type": "chips", "amount": "7"}]}}})";
    Heartbeat(R"("loyaltyLayers": [)" + std::string(GiftLayer) + "," + two + "]");
    ASSERT_TRUE(feature->Gift());
    EXPECT_EQ(feature->Gift()->size(), 1U);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].address, "loyalty/scenes/LoyaltyGift");
    ASSERT_TRUE(shown[0].parameter);
    // The popup gets the gift itself in its parameter under the key "gift", and it must be the
    // same one that the feature kept.
    const auto gift =
        foundation::ExtensionMethods::GetValueAs<Feature::MonthlyGift>(*shown[0].parameter, "gift");
    EXPECT_EQ(gift.Rewards.size(), 1U);
    Heartbeat(R"("loyaltyLayers": [)" + std::string(GiftLayer) + "]");
    EXPECT_EQ(shown.size(), 2U) << "the scene manager keeps one popup open";
    Heartbeat(R"("loyaltyLayers": [)" + OfferLayer("montly-offer", "offer499") + "]");
    EXPECT_EQ(shown.size(), 2U);
}

// The cases build on each other: after 3 and 4 have been set, each refused message must leave the
// tier at 4. The payload may be an object or a string holding JSON. Tier 0 is valid, so the last
// case sets it and opens the popup, although it lies below the tier before.
TEST_F(LoyaltyDataTest, TheTierPushSetsTheTierAndOpensTheTierUpPopup) {
    const struct {
        const char* message;
        int tier;
        bool popup;
    } cases[] = {
        {R"({"payload": {"level": 3}})", 3, true},    {R"({"payload": "{\"level\": 4}"})", 4, true},
        {R"({"payload": {"other": 1}})", 4, false},   {R"({"other": 1})", 4, false},
        {R"({"payload": {"level": 9}})", 4, false},   {R"({"payload": {"level": -1}})", 4, false},
        {R"({"payload": {"level": "x"}})", 4, false}, {R"({"payload": {"level": 0}})", 0, true},
    };
    for (const auto& c : cases) {
        shown.clear();
        feature->OnLoyaltyPush(json::Value::Parse(c.message));
        EXPECT_EQ(feature->Level(), c.tier) << c.message;
        EXPECT_EQ(shown.size(), c.popup ? 1U : 0U) << c.message;
        if (c.popup && !shown.empty()) {
            EXPECT_EQ(shown[0].address, "loyalty/scenes/LoyaltyLevelUp");
        }
    }
}

// The next threshold is the points value of the tier above: tier 2 reads entry 3 and gets 3000.
// The top tier has none above it and answers with its own 8000. Without a table the threshold is 0
// and no tier counts as the top.
TEST_F(LoyaltyDataTest, TheTierTableDecidesTheNextThresholdAndTheTopTier) {
    EXPECT_EQ(feature->GetLevelDetails(0), nullptr);
    EXPECT_FALSE(feature->UserIsMaxLevel()) << "without the table";
    EXPECT_EQ(feature->PointsToLevelUp(), 0) << "without the table";
    feature->SetTierTable(NineTiers());
    const struct {
        int tier;
        bool top;
        int next;
    } cases[] = {{0, false, 1000}, {2, false, 3000}, {7, false, 8000}, {8, true, 8000}};
    for (const auto& c : cases) {
        feature->SetLevel(c.tier);
        EXPECT_EQ(feature->UserIsMaxLevel(), c.top) << c.tier;
        EXPECT_EQ(feature->PointsToLevelUp(), c.next) << c.tier;
    }
    // An index on either side of the table gives null and not the nearest tier, so callers have to
    // check the pointer.
    EXPECT_EQ(feature->GetLevelDetails(-1), nullptr);
    EXPECT_EQ(feature->GetLevelDetails(9), nullptr);
    ASSERT_NE(feature->GetLevelDetails(8), nullptr);
}

TEST_F(LoyaltyDataTest, TheTierTableKeepsNineTiersWithTheClientsRudevavShare) {
    // The task is left to run with the loop, because it waits for an answer that this test gives
    // further down.
    feature->InitializeOnStartUpAsync().Forget();
    loop.RunFrames(5);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/loyalty/allDetails");
    const auto body = json::Value::Parse(sent[0].body);
    // Compares the complete list of keys, so an extra field in the request fails as well.
    EXPECT_EQ(body.Keys(), (std::vector<std::string>{"deviceId", "sessionId"}));
    std::string tiers;
    // Eleven entries, two more than the client keeps, each with a server share of 0.9 that must
    // not show up in the result.
    for (int i = 0; i < 11; ++i) {
        tiers += std::string(i ? "," : "") + R"({"points": )" + std::to_string(i * 100) +
                 R"(, "bonus_personal_rudevav": 0.9})";
    }
    AnswerJson(R"({"status": 200, "LoyaltyData": [)" + tiers + "]}");
    loop.RunFrames(5);
    ASSERT_TRUE(feature->HasTierTable());
    EXPECT_EQ(feature->GetLevelDetails(9), nullptr);
    // The client's share per tier, from 0 to 8. It replaces the value of the answer, while the
    // points are kept as sent, such as 800 for tier 8.
    const float expected[] = {0, 0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.6f, 0.75f, 1.0f};
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(feature->GetLevelDetails(i)->BonusPersonalRudevav, expected[i]) << i;
    }
    EXPECT_EQ(feature->GetLevelDetails(8)->Points, 800);
    EXPECT_TRUE(Logged("2 entries beyond the ninth tier are left off"));
}

// A failed answer does not leave a partly filled or default table, so the threshold stays at 0, as
// it is before the table has been loaded.
TEST_F(LoyaltyDataTest, AFailedTierTableStaysAbsent) {
    feature->InitializeOnStartUpAsync().Forget();
    loop.RunFrames(5);
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})", 500);
    loop.RunFrames(5);
    EXPECT_FALSE(feature->HasTierTable());
    EXPECT_EQ(feature->PointsToLevelUp(), 0);
}

// Half a month before the end gives days and hours, and the last hours give hours alone. 31
// December at 23:00 must cross into the next year and gives 1, with the singular key. The text
// holds translation keys between ### marks, not finished words, and ends with a space.
TEST_F(LoyaltyDataTest, TheTimeLeftRunsToTheStartOfTheNextMonthInAtMostTwoParts) {
    const struct {
        int year;
        unsigned month, day, hour;
        const char* text;
    } cases[] = {
        {2027, 1, 31, 22, "2 ###div.hours### "},
        {2027, 3, 15, 12, "16 ###div.days### 12 ###div.hours### "},
        {2027, 12, 31, 23, "1 ###div.hour### "},
    };
    for (const auto& c : cases) {
        // Built as local time, because the month ends at midnight on the player's own clock.
        const auto at = foundation::UnixTime::ToTimestamp(foundation::DateTime::FromCalendar(
            c.year, c.month, c.day, c.hour, 0, 0, foundation::DateTimeKind::Local));
        // The lambda holds its own copy of the time, as it stays installed after this statement.
        foundation::UnixTime::SetClock(
            [at] { return std::chrono::system_clock::time_point(std::chrono::seconds(at)); });
        EXPECT_EQ(feature->TimeLeftString(), c.text) << c.month << "/" << c.day;
    }
    // The clock is shared by the whole process, so the fixed time is taken out again before
    // another test reads it.
    foundation::UnixTime::SetClock({});
}

}  // namespace
}  // namespace loyaltydatatest
