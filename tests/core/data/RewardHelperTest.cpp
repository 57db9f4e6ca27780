/*
 * Checks how raw reward records, parsed from JSON, become Reward objects and what those present:
 * key, amount, texts, translation slug, image and template address. GetReward rewrites the record
 * it is given into a normal form, while ToReward leaves the caller's record alone. The helper
 * works with shared services, a set of hooks for address lookup, feature handling and templates,
 * which the fixture installs before a test and resets afterwards. Tests that need another hook
 * start from the current services, change one member and set them again, so that the address
 * lookup stays in place.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/L10nFixture.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/CasePrinter.h"

namespace {

using core::data::RewardMetaData;
using core::data::SerializedReward;
using namespace core::data::RewardHelper;
using coretest::LogCapture;
using coretest::LogLevel;
namespace json = foundation::json;
namespace engine = platform::engine;

// Which keys exist here decides results: "xp-booster_x3" has its own text but "xp-booster_x2" has
// none, so a doubled booster falls back to "xp-booster". The [numbers] and [div] entries supply
// the units in amounts such as "50 K" and "1 minute ".
constexpr const char* kTexts =
    "[rewards]\nbooster_spins = {amount} Spins\nxp-booster_x3 = XP Booster x3\n"
    "xp-booster = XP Booster\nchips = Chips\n"
    "[numbers]\nK = K\nM = MIO\n"
    "[div]\nday = day\ndays = days\nhour = hour\nhours = hours\nhoursshort = h\n"
    "minute = minute\nminutes = minutes\nsecond = second\nseconds = seconds\nbetsize = Bet\n";

SerializedReward Parse(const std::string& text) {
    return json::Parse<SerializedReward>(text, "test");
}

// The player's texts in English, with the content addresses the test names.
class RewardTest : public ::testing::Test {
protected:
    // Texts and locale are set before the first translation is asked for, because that call loads
    // the mapping.
    RewardTest() {
        app.textMapping = kTexts;
        app.userLocale = "en_GB";
        app.Load().GetTranslatedText("rewards.chips");  // the mapping is loaded
        RewardServices services;
        // Looks into the fixture's set at call time, so a test can still add addresses after the
        // services are installed.
        services.addressExists = [this](const std::string& address) {
            return addresses.count(address) > 0;
        };
        SetServices(std::move(services));
    }
    // The installed hook holds a pointer to this fixture. Resetting the services here drops it
    // before the members it reads are destroyed.
    ~RewardTest() override { SetServices({}); }

    // Declared first, so it is built before the other members and can capture what they log during
    // their setup.
    LogCapture log;
    coretest::DeviceOverride device;
    // The order of clock, loop and app must stay: the loop takes the clock and the app takes the
    // loop, and members are built from top to bottom and destroyed in reverse.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
    // A single known address lets tests show both outcomes: the "_x3" image is found, while a
    // "_x2" image is not and gives way to the plain key.
    std::set<std::string> addresses{"rewards/xp-booster_x3"};
};

// --- Normalisation

struct NormaliseCase {
    const char* name;
    const char* record;
    // Lower-cased, then mapped through synonyms: "XPBOOST-SPIN" and "inventoryxpbooster" both give
    // "xp-booster". In an inventory item the multiplier moves to the end, so "xp-booster-2x" gives
    // "xp-booster_x2" and "coin_5xpack" gives "coinpack_x5"; "booster-1x" stays whole, since 1 is
    // no multiplier.
    const char* key;
    // In these rows just the payment bonuses have it rewritten: "1-5" becomes "1.5" and an absent
    // one becomes "2", or "1.5" for the type "PaymentBonus50". An xp-booster keeps what was sent,
    // so "x4" stays "x4" although its meta value is 4.
    const char* multiplier;  // the record's Multiplier afterwards
    // For a cosmetic without data, the slug or the subType is moved here; data that was sent, such
    // as "frame_gold", is kept.
    const char* data;
    // A cosmetic whose subType was absent or moved into the data gets "frame". One that brought
    // its own data keeps its subType, as the row with "x" shows.
    const char* subType;
    // Cosmetics and the mystery box count 1 whatever was sent, here "9" and "7". An inventory item
    // counts its lifetime, such as 3600, and 0 without one. Amount texts are read leniently:
    // "12abc3" gives 123 and "1,500" gives 1.
    std::int64_t amount;
    // An xp-booster or payment bonus without a multiplier gets 2. Without a number to read it
    // stays 0, as for "abc".
    float metaMultiplier;
};

class Normalise : public RewardTest, public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(Normalise, TheRecordBecomesItsKey) {
    const auto& c = GetParam();
    SerializedReward record = Parse(c.record);
    // Takes the record by reference and rewrites it, so the checks on record below see the normal
    // form, not the parsed input.
    Reward reward = GetReward(record);
    EXPECT_EQ(reward.Key(), c.key);
    EXPECT_EQ(record.Type, c.key);
    EXPECT_EQ(record.Multiplier, c.multiplier);
    EXPECT_EQ(record.Data, c.data);
    EXPECT_EQ(record.SubType, c.subType);
    EXPECT_EQ(reward.Amount(), c.amount);
    // Stops the test here if the meta is absent, because the next line dereferences it.
    ASSERT_TRUE(record.Meta.has_value());
    EXPECT_FLOAT_EQ(record.Meta->Multiplier, c.metaMultiplier);
    ASSERT_NE(reward.SerializedReward(), nullptr);
    EXPECT_EQ(reward.SerializedReward()->Type, c.key);
}

// The last argument names the tests after the rows. gtest accepts just letters, digits and
// underscores there and wants unique names, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Rewards, Normalise,
    ::testing::Values(
        NormaliseCase{"XpBoosterSubTypeIsItsMultiplier", R"({"type":"XPBooster","subType":"3"})",
                      "xp-booster", "3", "", "3", 0, 3},
        NormaliseCase{"XpBoosterDefaultsToTwo", R"({"type":"xpbooster"})", "xp-booster", "", "", "",
                      0, 2},
        NormaliseCase{"InventoryPrefixDropped", R"({"type":"inventoryxpbooster"})", "xp-booster",
                      "", "", "", 0, 2},
        NormaliseCase{"SpinBoosterSynonym", R"({"type":"xpspinbooster","multiplier":"x4"})",
                      "xp-booster", "x4", "", "", 0, 4},
        NormaliseCase{"BoostSpinSynonym", R"({"type":"XPBOOST-SPIN"})", "xp-booster", "", "", "", 0,
                      2},
        NormaliseCase{"Jokers", R"({"type":"rudevav-joker","amount":"15"})", "rudevavjoker", "", "",
                      "", 15, 0},
        NormaliseCase{"CosmeticFromSlug", R"({"type":"cosmeticitem","slug":"hat_red"})", "cosmetic",
                      "", "hat_red", "frame", 1, 0},
        NormaliseCase{"CosmeticFromSubType", R"({"type":"cosmetic","subType":"hat_blue"})",
                      "cosmetic", "", "hat_blue", "frame", 1, 0},
        NormaliseCase{"CosmeticKeepsItsData",
                      R"({"type":"cosmetic","data":"frame_gold","subType":"x","amount":"9"})",
                      "cosmetic", "", "frame_gold", "x", 1, 0},
        NormaliseCase{"PaymentBonusDashedHalf", R"({"type":"paymentbonus","multiplier":"1-5"})",
                      "paymentbonus", "1.5", "", "", 0, 1.5f},
        NormaliseCase{"PaymentBonusDefault", R"({"type":"paymentbonus"})", "paymentbonus", "2", "",
                      "", 0, 2},
        NormaliseCase{"PaymentBonusDashedSubType", R"({"type":"paymentbonus","subType":"1-5"})",
                      "paymentbonus", "1.5", "", "1-5", 0, 1.5f},
        NormaliseCase{"PaymentBonusSubType", R"({"type":"paymentbonus","subType":"3"})",
                      "paymentbonus", "3", "", "3", 0, 3},
        NormaliseCase{"PaymentBonusFifty", R"({"type":"PaymentBonus50"})", "paymentbonus", "1.5",
                      "", "", 0, 1.5f},
        NormaliseCase{"PaymentBoxNumber", R"({"type":"paymentbox","subType":"3"})", "paymentbox_3",
                      "", "", "3", 0, 0},
        NormaliseCase{"PaymentBoxWordLeftToItsFeature", R"({"type":"paymentbox","subType":"gold"})",
                      "paymentbox", "", "", "gold", 0, 0},
        NormaliseCase{"MysteryBoxCountsOne", R"({"type":"dbcmysterybox","amount":"7"})",
                      "dbcmysterybox", "", "", "", 1, 0},
        NormaliseCase{"InventoryMultipliedItem",
                      R"({"type":"inventory","inventoryItem":"xp-booster-2x","lifetime":3600})",
                      "xp-booster_x2", "", "", "", 3600, 0},
        NormaliseCase{"InventoryUnderscoreItem",
                      R"({"type":"Inventory","inventoryItem":"coin_5xpack","lifetime":60})",
                      "coinpack_x5", "", "", "", 60, 0},
        NormaliseCase{"InventoryOneIsNoMultiplier",
                      R"({"type":"inventory","inventoryItem":"booster-1x"})", "booster-1x", "", "",
                      "", 0, 0},
        NormaliseCase{"InventoryWithoutItem", R"({"type":"inventory","amount":"3"})", "inventory",
                      "", "", "", 3, 0},
        NormaliseCase{"Currency", R"({"type":"currency","currency":"gems","amount":"25"})", "gems",
                      "", "", "", 25, 0},
        NormaliseCase{"UnknownPassesThrough", R"({"type":"Some-New-Thing","amount":"1,500"})",
                      "some-new-thing", "", "", "", 1, 0},
        NormaliseCase{"LenientAmount", R"({"type":"chips","amount":"12abc3"})", "chips", "", "", "",
                      123, 0},
        NormaliseCase{"WordMultiplierLeavesTheMeta",
                      R"({"type":"rudevav-booster","multiplier":"abc"})", "rudevav-booster", "abc",
                      "", "", 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Same input as the first Normalise row. The reward gets the normal key, but the record keeps its
// type and gains neither a multiplier nor a meta.
TEST_F(RewardTest, ToRewardLeavesTheCallersRecord) {
    const SerializedReward record = Parse(R"({"type":"XPBooster","subType":"3"})");
    Reward reward = ToReward(record);
    EXPECT_EQ(reward.Key(), "xp-booster");
    EXPECT_EQ(record.Type, "XPBooster");
    EXPECT_EQ(record.Multiplier, "");
    EXPECT_FALSE(record.Meta.has_value());
}

// The hook runs after lower-casing and before the reward is built. It may change both key and
// record, and the changes show in the finished reward.
TEST_F(RewardTest, FeaturesRewriteTheKeyInTurnBeforeItIsStored) {
    std::vector<std::string> seen;
    // Starts from the services the fixture installed, so the address lookup remains when one hook
    // is added.
    RewardServices services = Services();
    services.handleReward = [&](std::string& key, SerializedReward& record) {
        seen.push_back(key);
        // The key is passed by reference and replaced in place, so the check further down already
        // compares against the dashed form.
        RemapKey(key, "vovedarowheeltoken", "vovedaro-wheel-token");  // a first feature
        seen.push_back(key);
        if (key == "vovedaro-wheel-token") {  // a later one sees the rewritten key
            record.SubType = "gold";
        }
    };
    SetServices(std::move(services));
    SerializedReward record = Parse(R"({"type":"VovedaroWheelToken"})");
    Reward reward = GetReward(record);
    EXPECT_EQ(seen, (std::vector<std::string>{"vovedarowheeltoken", "vovedaro-wheel-token"}));
    EXPECT_EQ(reward.Key(), "vovedaro-wheel-token");
    // The sub type set in the hook ends up in both names, with an underscore in the slug and a
    // dash in the image address.
    EXPECT_EQ(reward.TranslationSlug(), "vovedaro-wheel.token_gold");
    EXPECT_EQ(reward.ImageAddress(), "rewards/vovedaro-wheel-token-gold");
}

// The header shows the lower-cased type "xpbooster", the body still "XPBooster", and neither shows
// "xp-booster". The record is therefore logged before normalisation rewrites it.
TEST_F(RewardTest, LogsTheOriginalRecordOnTheRewardsChannel) {
    foundation::LogSettings settings;
    settings.tags = {"rewards"};
    foundation::Log::SetLogSettings(settings);
    foundation::Log::SetLogTags({foundation::LogTag{"rewards"}});
    SerializedReward record = Parse(R"({"type":"XPBooster","amount":"2"})");
    GetReward(record);
    const auto prints = log.Texts(LogLevel::Log);
    ASSERT_FALSE(prints.empty());
    // rfind with position 0 can match at the very start and nowhere else, which makes this a test
    // for the prefix.
    EXPECT_EQ(prints.back().rfind("[rewards] Original Serialized Reward xpbooster: {\n", 0), 0u)
        << prints.back();
    EXPECT_NE(prints.back().find("\"Type\": \"XPBooster\""), std::string::npos);
}

// A text for a number, an object for a number and a number for the meta each leave their member at
// its default. Parsing goes on, so "amount" after them is still read, and no error is logged.
TEST_F(RewardTest, UnreadableMembersKeepTheirDefaultsSilently) {
    SerializedReward record =
        Parse(R"({"type":"chips","duration":"soon","spins":{"a":1},"amount":"5","meta":7})");
    EXPECT_EQ(record.Type, "chips");
    EXPECT_EQ(record.Duration, 0);
    EXPECT_EQ(record.Spins, 0);
    EXPECT_EQ(record.Amount, "5");
    EXPECT_FALSE(record.Meta.has_value());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// The card's slug takes the place of a record's type and passes through the same normalisation.
// Its number 2 is stored as the text "2", since a record keeps its amount as text.
TEST_F(RewardTest, LevelUpCardsBecomeRewards) {
    LevelUpRewardParams card;
    card.slug = "XPBooster";
    card.amount = 2;
    Reward reward = GetReward(card);
    EXPECT_EQ(reward.Key(), "xp-booster");
    EXPECT_EQ(reward.Amount(), 2);
    ASSERT_NE(reward.SerializedReward(), nullptr);
    EXPECT_EQ(reward.SerializedReward()->Amount, "2");
}

// --- Display values

struct DisplayCase {
    const char* name;
    const char* record;
    // Spins win over both amount and duration: 8 spins with a duration of 600 count 8. Without
    // spins, a timed reward counts its duration, such as 90.
    std::int64_t amount;
    // Free spins show their bet from "extra" here, so 10 spins at 50000 read "50 000". Timed
    // rewards are written out in units: 90 gives "1 minute " with the trailing space, and the
    // remaining 30 seconds are dropped.
    const char* amountText;
    // For free spins this is the number of spins, not the bet. Durations appear as hours and
    // minutes, so 90 seconds give "00:01" and 3600 give "01:00".
    const char* amountTextShort;
    // Set for "freespins" and "special-spins"; a booster that carries spins does not count.
    bool freeSpin;
};

using testsupport::PrintTo;

class Display : public RewardTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(Display, AmountsAndTheirTexts) {
    const auto& c = GetParam();
    Reward reward = ToReward(Parse(c.record));
    EXPECT_EQ(reward.Amount(), c.amount);
    EXPECT_EQ(reward.AmountText(), c.amountText);
    EXPECT_EQ(reward.AmountTextShort(), c.amountTextShort);
    EXPECT_EQ(reward.IsFreeSpinReward(), c.freeSpin);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, Display,
    ::testing::Values(
        DisplayCase{"Chips", R"({"type":"chips","amount":"50000"})", 50000, "<nobr>50 000</nobr>",
                    "<nobr>50 K</nobr>", false},
        DisplayCase{"FreeSpinsShowTheirBet",
                    R"({"type":"freespins","amount":"10","extra":"50000"})", 10,
                    "<nobr>50 000</nobr>", "<nobr>10</nobr>", true},
        DisplayCase{"SpecialSpins", R"({"type":"special-spins","amount":"3","extra":"250"})", 3,
                    "<nobr>250</nobr>", "<nobr>3</nobr>", true},
        DisplayCase{"BoosterSpins", R"({"type":"rudevav-booster","multiplier":"2","spins":5})", 5,
                    "<nobr>5</nobr> Spins", "<nobr>5</nobr>", false},
        DisplayCase{"BoosterWithoutSpins",
                    R"({"type":"rudevav-booster","multiplier":"2","amount":"4"})", 4,
                    "<nobr>4</nobr> Spins", "<nobr>4</nobr>", false},
        DisplayCase{"PaymentBonusIsNoBooster", R"({"type":"paymentbonus","amount":"1"})", 1,
                    "<nobr>1</nobr>", "<nobr>1</nobr>", false},
        DisplayCase{"TimedMinuteWithoutSeconds", R"({"type":"chips-boost","duration":90})", 90,
                    "1 minute ", "00:01", false},
        DisplayCase{"TimedInventoryHour",
                    R"({"type":"inventory","inventoryItem":"xp-booster-2x","lifetime":3600})", 3600,
                    "1 hour ", "01:00", false},
        DisplayCase{"TimedWithSpinsCountsAsAmount",
                    R"({"type":"rudevav-booster","multiplier":"3","spins":8,"duration":600})", 8,
                    "<nobr>8</nobr> Spins", "<nobr>8</nobr>", false},
        DisplayCase{"MetaTextWins",
                    R"({"type":"chips","amount":"100","meta":{"amountText":"Lots"}})", 100, "Lots",
                    "Lots", false}),
    [](const auto& param) { return std::string(param.param.name); });

// Built directly, with no record, no meta and no normalisation. The null record must not stop the
// texts and the name from working.
TEST_F(RewardTest, ARewardMadeWithoutRecordOrMetaCountsItsAmount) {
    Reward reward("chips", 1500, "", std::nullopt, 0, nullptr);
    EXPECT_EQ(reward.Key(), "chips");
    EXPECT_EQ(reward.AmountText(), "<nobr>1500</nobr>");
    EXPECT_EQ(reward.Value(), "");
    EXPECT_EQ(reward.TranslationSlug(), "rewards.chips");
    EXPECT_EQ(reward.Name(), "Chips");
}

// --- Presentation

struct PresentationCase {
    const char* name;
    const char* record;
    // The form with a multiplier is used if kTexts has it, otherwise the plain key. Free spins
    // take "div.betsize", which fits the bet shown as their amount text.
    const char* slug;
    // The plain address is the last resort and is returned even though the fixture's set does not
    // contain it. A key that already ends in "_x3" does not get the multiplier a second time.
    const char* image;
    // Empty means the reward is shown as an image; the test derives the expected asset type from
    // this field.
    const char* prefab;
};

class Presentation : public RewardTest, public ::testing::WithParamInterface<PresentationCase> {};

TEST_P(Presentation, SlugImageAndTemplate) {
    const auto& c = GetParam();
    RewardServices services = Services();
    // Supplies a template for one key and an empty text for the rest. The cosmetic and avatar rows
    // still expect a template, so theirs do not come from this hook.
    services.rewardExtension = [](const std::string& key) {
        return key == "goldenslot" ? std::string("rewards/Goldenslot Reward Icon Extension")
                                   : std::string();
    };
    SetServices(std::move(services));
    Reward reward = ToReward(Parse(c.record));
    EXPECT_EQ(reward.TranslationSlug(), c.slug);
    EXPECT_EQ(reward.ImageAddress(), c.image);
    EXPECT_EQ(reward.PrefabAddress(), c.prefab);
    EXPECT_EQ(reward.AssetType(), std::string(c.prefab).empty() ? Reward::AssetTypes::Image
                                                                : Reward::AssetTypes::Prefab);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, Presentation,
    ::testing::Values(
        PresentationCase{"MultipliedSlugAndImageWhereTheyExist",
                         R"({"type":"XPBooster","subType":"3"})", "rewards.xp-booster_x3",
                         "rewards/xp-booster_x3", ""},
        PresentationCase{"MultipliedFallsBackToThePlainKey", R"({"type":"xpbooster"})",
                         "rewards.xp-booster", "rewards/xp-booster", ""},
        PresentationCase{"KeyWithMultiplierKeepsIt", R"({"type":"xp-booster_x3","multiplier":"3"})",
                         "rewards.xp-booster_x3", "rewards/xp-booster_x3", ""},
        PresentationCase{"Cosmetic", R"({"type":"cosmeticitem","slug":"hat_red"})",
                         "rewards.cosmetic-frame", "rewards/cosmetic",
                         "rewards/cosmetic reward icon extension"},
        PresentationCase{"Avatar", R"({"type":"avatar"})", "rewards.avatar", "rewards/avatar",
                         "rewards/avatar reward extension"},
        PresentationCase{"FreeSpins", R"({"type":"freespins","amount":"10","extra":"500"})",
                         "div.betsize", "rewards/freespins", ""},
        PresentationCase{"WheelTicket", R"({"type":"vovedaro-wheel-ticket","subType":"2"})",
                         "vovedaro-wheel.ticket_2", "rewards/vovedaro-wheel-ticket-2", ""},
        PresentationCase{"RudevavBoosterBySubType",
                         R"({"type":"rudevav-booster","subType":"mega"})",
                         "rewards.rudevav-booster", "rewards/rudevav-booster_mega", ""},
        PresentationCase{"FeatureTemplate", R"({"type":"goldenslot"})", "rewards.goldenslot",
                         "rewards/goldenslot", "rewards/Goldenslot Reward Icon Extension"},
        PresentationCase{"FractionalMultiplier", R"({"type":"paymentbonus","multiplier":"1-5"})",
                         "rewards.paymentbonus", "rewards/paymentbonus", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The value 10 guards against cutting zeros from the end of the text, which would turn it into
// "1".
TEST(RewardMultiplierText, WholeWithoutDecimalsFractionWithAPoint) {
    EXPECT_EQ(MultiplierText(2), "2");
    EXPECT_EQ(MultiplierText(10), "10");
    EXPECT_EQ(MultiplierText(1.5f), "1.5");
}

TEST_F(RewardTest, FractionalMultiplierNamesItsImageWithAPoint) {
    // Makes the image with the multiplier known. Without it the same record gives the plain
    // "rewards/paymentbonus", as the FractionalMultiplier row shows.
    addresses.insert("rewards/paymentbonus_x1.5");
    Reward reward = ToReward(Parse(R"({"type":"paymentbonus","multiplier":"1-5"})"));
    EXPECT_EQ(reward.ImageAddress(), "rewards/paymentbonus_x1.5");
}

// The slugs "one" and "two" differ and so does the case of the type, yet a equals b: keys are
// compared after normalisation and the slug is ignored. A null pointer compares as not equal.
TEST_F(RewardTest, EqualByKeyAmountAndData) {
    Reward a = ToReward(Parse(R"({"type":"chips","amount":"5","data":"x","slug":"one"})"));
    Reward b = ToReward(Parse(R"({"type":"CHIPS","amount":"5","data":"x","slug":"two"})"));
    Reward c = ToReward(Parse(R"({"type":"chips","amount":"6","data":"x"})"));
    Reward d = ToReward(Parse(R"({"type":"chips","amount":"5","data":"y"})"));
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(&d));
    EXPECT_FALSE(a.Equals(nullptr));
}

// Three steps: no meta and a meta without an amount text both leave the texts alone, while a
// filled one replaces the short and the long text with the same value.
TEST_F(RewardTest, MetaTextHelperReplacesBothTexts) {
    std::string shortText = "5";
    std::string text = "five";
    const std::string key = "chips";
    IncludeMetaData(shortText, text, key, std::nullopt);
    EXPECT_EQ(text, "five");
    RewardMetaData meta;
    IncludeMetaData(shortText, text, key, meta);
    EXPECT_EQ(text, "five");
    meta.AmountText = "5 000!";
    IncludeMetaData(shortText, text, key, meta);
    EXPECT_EQ(text, "5 000!");
    EXPECT_EQ(shortText, "5 000!");
}

}  // namespace
