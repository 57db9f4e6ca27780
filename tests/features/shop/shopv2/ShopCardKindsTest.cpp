// The shop's card kinds: the bonus card's countdown and collect state, its kinds by slug, the
// high-roller card's backgrounds and info button by player, the subscription's per-day texts
// and the offer cards' own rules. Without a localisation manager a text shows its slug, so
// the tests read which slug a card chose.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/shop/shopv2/BonusShopCard.h"
#include "features/shop/shopv2/HighrollerShopCard.h"
#include "features/shop/shopv2/NativeOfferShopCard.h"
#include "features/shop/shopv2/OfferShopCard.h"
#include "features/shop/shopv2/ShopCardContent.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/SubscriptionShopCard.h"
#include "features/shop/shopv2/TextSecondaries.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace shopcardkindstest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
using PackData = core::network::ShopInitDataResponse::PackData;
using CardSize = PackData::ShopCardSize;
using ShopV2::BonusType;
using ShopV2::CardKind;

// Goes through the same JSON mapping for each test, so a test states "no subscription" or "no
// meta" by leaving the key out of the text.
PackData Pack(const std::string& json) {
    return foundation::json::Read<PackData>(foundation::json::Value::Parse(json), "test");
}

// A missing text object reads as "" instead of crashing, so a check against a slug fails with a
// readable message.
std::string Text(const foundation::SkinableText* text) {
    return text ? text->PlainText() : "";
}

// Take hands over the captured lines, and the tests also call it bare to drop earlier ones. Two
// Logged calls in a row therefore look at different lines: search for one message per call, after
// the step that logs it.
bool Logged(coretest::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Take()) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Shared set-up for the card kinds: an app on a hand-driven engine clock and a wall clock the test
// sets itself. The parameterised fixtures below derive from it, so a change here reaches those
// suites too.
class ShopCardKindsTest : public ::testing::Test {
protected:
    ShopCardKindsTest() {
        // The lambda reads the now member at the time of the call, so raising now moves the wall
        // clock without setting it again. It holds this, which is why the destructor must put an
        // empty clock back before the fixture goes away.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        data = &app.Load();
    }
    ~ShopCardKindsTest() override { foundation::UnixTime::SetClock({}); }

    // Builds a card of the given kind, runs a frame, then hands it the package and runs another
    // frame, so the checks see it settled. Player data such as bonuses or the high-roller flag
    // must be set before this call for the card to be initialised with it.
    template <class T>
    T& Card(CardKind kind, const std::string& json, CardSize size = CardSize::Medium) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("Card");
        auto& card = ShopV2::BuildShopCard(root, size, kind);
        loop.RunFrame();
        card.Initialize({.Data = Pack(json), .Category = ShopV2::ShopCategory::HotDeals});
        loop.RunFrame();
        // The cast is to a reference, so a kind that builds another card type throws std::bad_cast
        // instead of giving a null to check.
        return dynamic_cast<T&>(card);
    }
    // The three daily bonuses, due in these seconds.
    void Bonuses(int chips, int jokers, int spins) {
        const auto bonus = [](const char* slug, int in) {
            core::network::DailyShopBonusResponse::ShopBonusData data;
            data.Slug = slug;
            data.Amount = 3;
            data.NextBook = in;
            data.NextBookTime = 1;
            return data;
        };
        // The arguments go in the order chips, jokers, spins, like the helper's own parameters:
        // Bonuses(0, 90, 0) makes the jokers wait 90 seconds and leaves the other two due now.
        data->User().SetDailyShopBonus(bonus("regular-shop-bonus-chips", chips),
                                       bonus("regular-shop-bonus-jokers", jokers),
                                       bonus("regular-shop-bonus-spins", spins));
    }
    // Moves the wall clock and the engine clock together, one second at a time with two frames
    // after each, so that a countdown ticks through its values as it would in play. Advancing just
    // one of them would let the bonus's due time and the engine's timers drift apart.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++now;
            clock.Advance(1);
            loop.RunFrames(2);
        }
    }

    // A fixed start keeps the countdown independent of the real time at which the tests run.
    std::int64_t now = 1'800'000'000;
    coretest::LogCapture log;
    // Order matters from here: the loop takes the clock and the app takes the loop, so they must
    // be declared in this order, and they are destroyed in the reverse one.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    datatest::DataApp app{loop};
    // Points at the manager that app.Load() returns; the fixture does not own it.
    core::data::DataManager* data = nullptr;
};

// Follows one bonus over its whole wait: 90 seconds show "01:30", one second later "01:29", and
// after 89 more the card changes sides, with the collect button enabled and the "next bonus" part
// hidden.
TEST_F(ShopCardKindsTest, ABonusDueIn90SecondsCountsDownAndTurnsCollectableAtZero) {
    Bonuses(0, 90, 0);
    auto& card = Card<ShopV2::BonusShopCard>(
        CardKind::Bonus, R"({"itemSlug": "regular-shop-bonus-jokers", "subType": 1, "amount": 3})");
    EXPECT_EQ(card.Type(), BonusType::Jokers);
    // IsCollected stands for "not due yet" here: it is true through the wait although this test
    // has collected nothing.
    EXPECT_TRUE(card.IsCollected());
    EXPECT_EQ(Text(card.remainingBonusTimeTxt.Get()), "01:30");
    EXPECT_TRUE(card.collectBtn->Disabled());
    EXPECT_TRUE(card.next->ActiveSelf());
    EXPECT_EQ(Text(card.nextBonusTxt.Get()), "shop.next_free_jokers");
    Seconds(1);
    EXPECT_EQ(Text(card.remainingBonusTimeTxt.Get()), "01:29");
    // 1 + 89 = 90, so this stops exactly on the due second. A card that turned collectable one
    // second late would fail here.
    Seconds(89);
    EXPECT_FALSE(card.IsCollected());
    EXPECT_FALSE(card.collectBtn->Disabled());
    EXPECT_FALSE(card.next->ActiveSelf());
    EXPECT_TRUE(card.amountTxt->GetObject().ActiveSelf());
}

// One bonus package and what the card must make of it. The expected kind is given for the faulty
// packages too, because the card still settles on one.
struct SlugCase {
    const char* itemSlug;
    int subType;
    int amount;
    BonusType type;
    const char* amountType;  // the slug the amount-type text shows
    const char* error;       // "" for none
};

class ShopBonusSlug : public ShopCardKindsTest, public ::testing::WithParamInterface<SlugCase> {};

TEST_P(ShopBonusSlug, NamesTheKindAndItsTexts) {
    const auto& c = GetParam();
    // Every bonus is due at once, so IsCollected must be false whatever kind the slug leads to.
    Bonuses(0, 0, 0);
    // Drops what the set-up logged, so that the checks below judge the lines that building and
    // filling the card produced.
    log.Take();
    auto& card = Card<ShopV2::BonusShopCard>(
        CardKind::Bonus, std::string(R"({"itemSlug": ")") + c.itemSlug + R"(", "subType": )" +
                             std::to_string(c.subType) + R"(, "amount": )" +
                             std::to_string(c.amount) + "}");
    EXPECT_EQ(card.Type(), c.type);
    EXPECT_EQ(Text(card.amountTypeTxt.Get()), c.amountType);
    EXPECT_FALSE(card.IsCollected());
    if (*c.error != '\0') {
        EXPECT_TRUE(Logged(log, c.error)) << c.error;
    } else {
        // Rules out just the identification error; other log lines do not fail a valid package.
        EXPECT_FALSE(Logged(log, "Error while trying to identify bonus type"));
    }
}

// The two jokers rows differ in amount alone: 1 takes the singular slug, 3 the plural one. The
// gems row has an unknown slug and the last row a known slug with the wrong subtype; both log an
// error and end up as chips.
INSTANTIATE_TEST_SUITE_P(
    Cards, ShopBonusSlug,
    ::testing::Values(
        SlugCase{"regular-shop-bonus-chips", 1, 25000, BonusType::Chips, "shop.freebadge", ""},
        SlugCase{"regular-shop-bonus-jokers", 1, 1, BonusType::Jokers, "shop.free_jokers_bonus",
                 ""},
        SlugCase{"regular-shop-bonus-jokers", 1, 3, BonusType::Jokers,
                 "shop.free_jokers_bonus_plural", ""},
        SlugCase{"regular-shop-bonus-spins", 1, 5, BonusType::Spins, "shop.free_spins_bonus", ""},
        SlugCase{"regular-shop-bonus-gems", 1, 5, BonusType::Chips, "shop.freebadge",
                 "Error while trying to identify bonus type: unknown itemSlug!"},
        SlugCase{"regular-shop-bonus-chips", 3, 5, BonusType::Chips, "shop.freebadge",
                 "Card subtype has to be 'Bonus'!"}));

TEST_F(ShopCardKindsTest, ACollectedBonusNeedsTheBackendsAnswerBeforeItsFlight) {
    Bonuses(0, 0, 0);
    auto& card = Card<ShopV2::BonusShopCard>(
        CardKind::Bonus, R"({"itemSlug": "regular-shop-bonus-chips", "subType": 1})");
    int flights = 0;
    // BonusCollected belongs to the class, not to one card, so the subscription has to end with
    // the test. Declared after flights, it is released first, and the lambda cannot outlive the
    // counter it refers to.
    auto flight = ShopV2::BonusShopCard::BonusCollected.SubscribeScoped(
        [&](BonusType, std::int64_t, platform::ui::RectTransform&) { ++flights; });
    card.Collect();
    EXPECT_FALSE(card.collectBtn->Interactable()) << "no second collect while the first runs";
    // Some frames pass before the count is read, so that a flight started a little later would
    // still be noticed.
    loop.RunFrames(3);
    EXPECT_EQ(flights, 0) << "no shop feature, no answer, no flight";
}

// One player and the look the card must have for them. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct HighrollerCase {
    const char* name;
    bool highroller;
    bool infoShown;
    const char* background;
};

class ShopHighrollerCard : public ShopCardKindsTest,
                           public ::testing::WithParamInterface<HighrollerCase> {};

TEST_P(ShopHighrollerCard, ShowsTheBackgroundAndInfoButtonOfThePlayer) {
    const auto& c = GetParam();
    // The flag is set before the card is built, so the test covers the look chosen at
    // initialisation, not a change of status while the card is on screen.
    data->User().SetHighroller(c.highroller);
    auto& card = Card<ShopV2::HighrollerShopCard>(
        CardKind::Highroller,
        R"({"id": "highroller_loyaltypoints", "subType": 4, "data": {"pricePoints": [
            {"priceMobile": 999, "shoppingCartId": "cart-h",
             "primary": {"type": "chips", "amount": 20000000, "amountWas": 15000000}}]}})");
    EXPECT_EQ(card.infoBtn->GetObject().ActiveSelf(), c.infoShown);
    EXPECT_EQ(card.remoteBg->Url(), c.background);
    EXPECT_FALSE(card.cardIcon->GetObject().ActiveSelf());
    // The package has no amount of its own: the 20000000 comes from the primary entry of its price
    // point and is shown grouped by thousands.
    EXPECT_EQ(Text(card.amountTxt.Get()), "20 000 000");
    // Checks the path function against the same string as the card's picture, so the two cannot
    // come apart unnoticed.
    EXPECT_EQ(ShopV2::HighrollerShopCard::HighrollerBackgroundPath(c.highroller, false),
              c.background);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ShopHighrollerCard,
    ::testing::Values(HighrollerCase{"HighRoller", true, false,
                                     "shop-tiles/backgrounds/highroller/highroller-med.png"},
                      HighrollerCase{"OtherPlayer", false, true,
                                     "shop-tiles/backgrounds/highroller/info/"
                                     "highroller-info-med.png"}),
    [](const auto& param) { return std::string(param.param.name); });

// The package has its id and subtype but no data, hence no price points. The card must report this
// and leave its objects alone, not fail while reading the missing entry.
TEST_F(ShopCardKindsTest, AHighrollerCardWithoutItsPricePointLogsAndStaysAsBuilt) {
    log.Take();
    auto& card = Card<ShopV2::HighrollerShopCard>(CardKind::Highroller,
                                                  R"({"id": "highroller_loyaltypoints",
                                                      "subType": 4})");
    EXPECT_TRUE(Logged(log,
                       "Cannot initialize a Highroller shop card: Highroller PricePoints "
                       "must be not empty or null"));
    EXPECT_TRUE(card.infoBtn->GetObject().ActiveSelf()) << "the template's state";
}

// One subscription and the texts it leads to. The type picks the chips or joker wording, and
// perDay decides whether the short description is singular or plural.
struct SubscriptionCase {
    const char* type;
    int perDay;
    const char* header;
    const char* shortSlug;
    const char* longSlug;
};

class ShopSubscriptionCard : public ShopCardKindsTest,
                             public ::testing::WithParamInterface<SubscriptionCase> {};

TEST_P(ShopSubscriptionCard, ChoosesThePerDaySlugs) {
    const auto& c = GetParam();
    auto& card = Card<ShopV2::SubscriptionShopCard>(
        CardKind::Subscription,
        std::string(
            R"({"id": "dlb", "subType": 5, "priceMobile": 299, "subscription": {"type": ")") +
            c.type + R"("}, "meta": {"total": 7500000, "perDay": )" + std::to_string(c.perDay) +
            "}}");
    // A subscription puts its header into the old-amount text; there is no old price involved.
    EXPECT_EQ(Text(card.wasAmountTxt.Get()), c.header);
    ASSERT_NE(card.TxtSecondaries(), nullptr);
    EXPECT_EQ(card.TxtSecondaries()->shortDescription->Text(), c.shortSlug);
    // The long description ends with a line break that the card adds after the text, so the
    // expected slug gets one too.
    EXPECT_EQ(card.TxtSecondaries()->longDescription->Text(), std::string(c.longSlug) + "\n");
    // The large figure is the meta's total, 7500000, while perDay affects the wording of the short
    // description.
    EXPECT_EQ(Text(card.amountTxt.Get()), "7 500 000");
    EXPECT_EQ(card.IsJokerSubscription(), std::string(c.type) == "dlb-joker");
}

// The chips rows differ in perDay alone: 1 gives the singular short text and 250000 the plural,
// while header and long text stay the same.
INSTANTIATE_TEST_SUITE_P(
    Cards, ShopSubscriptionCard,
    ::testing::Values(
        SubscriptionCase{"dlb-chips", 1, "shop.daily_bonus_header_chips",
                         "shop.daily_bonus_desc_chips", "shop.daily_bonus_desc2_chips"},
        SubscriptionCase{"dlb-chips", 250000, "shop.daily_bonus_header_chips",
                         "shop.daily_bonus_desc_chips_plural", "shop.daily_bonus_desc2_chips"},
        SubscriptionCase{"dlb-joker", 2, "shop.daily_bonus_header_joker",
                         "shop.daily_bonus_desc_joker_plural", "shop.daily_bonus_desc2_joker"}));

TEST_F(ShopCardKindsTest, ASubscriptionWithoutItsDataLogsAndStaysAsBuilt) {
    log.Take();
    Card<ShopV2::SubscriptionShopCard>(CardKind::Subscription, R"({"id": "dlb", "subType": 5})");
    EXPECT_TRUE(Logged(log,
                       "Cannot Initialize a subscription shopCard: Data.subscription must "
                       "be not null!"));
    // This package has the subscription but still no meta, so it passes the first check and stops
    // at the second. Together the two packages pin both messages.
    Card<ShopV2::SubscriptionShopCard>(CardKind::Subscription,
                                       R"({"id": "dlb", "subType": 5,
                                           "subscription": {"type": "dlb-chips"}})");
    EXPECT_TRUE(
        Logged(log, "Cannot Initialize a subscription shopCard: Data.Meta must be not null!"));
}

// Three offers with one rule each: a special offer shows no icon although it names one, a joker
// offer scales its icon, and a native offer hides its old amount and buy button.
TEST_F(ShopCardKindsTest, OfferCardsApplyTheirIconRules) {
    auto& special = Card<ShopV2::OfferShopCard>(
        CardKind::Offer,
        R"({"id": "special-offer-1", "type": "chips", "subType": 2, "iconSlug": "chips-stack"})");
    EXPECT_FALSE(special.cardIcon->GetObject().ActiveSelf());
    auto& joker = Card<ShopV2::OfferShopCard>(
        CardKind::Offer,
        R"({"id": "hot-jokers", "type": "rudevavJoker", "subType": 2, "iconSlug": "joker-hat"})");
    EXPECT_DOUBLE_EQ(joker.cardIcon->GetObject().GetTransform().LocalScale().x,
                     ShopV2::OfferShopCard::JokerIconScale);
    auto& native = Card<ShopV2::NativeOfferShopCard>(
        CardKind::NativeOffer, R"({"id": "n", "itemSlug": "event-booster-2", "type": "chips",
                                   "subType": 2, "isOfferLayer": true, "wasAmount": 5})");
    // The offer's slug is taken from itemSlug; the package's id is "n" and plays no part in it.
    EXPECT_EQ(native.OfferSlug(), "event-booster-2");
    // The package carries a wasAmount of 5, so the text is hidden by the card's choice and not for
    // lack of a value.
    EXPECT_FALSE(native.wasAmountTxt->GetObject().ActiveSelf());
    EXPECT_FALSE(native.buyButton->GetObject().ActiveSelf()) << "its button triggers the offer";
}

}  // namespace
}  // namespace shopcardkindstest
