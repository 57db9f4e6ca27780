// The offer popups on the scene manager: the big popup's slot order, its bonus panel and badge,
// the impression and products, a template whose slots do not match, a fill that fails, the
// countdown and any purchase closing it with no handler left behind; the card popup's best
// card, card themes, one purchase listener for all cards and its released packs.

#include <gtest/gtest.h>

#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/Multipliers.h"
#include "features/shop/nativeoffers/OfferPopupsFixture.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/OfferTime.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "features/shop/nativeoffers/PrimaryOffer.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace offerpopupstest {
namespace {

using NativeOffers::CardOfferPrefab;
using NativeOffers::CardPricePoint;
using NativeOffers::OfferPrefab;

// One row of the slot order test. The outer index of order is the position on screen and its value
// is the index into chips, so {1, 0} means the second price point is drawn first.
struct OrderCase {
    std::string name;
    std::vector<std::int64_t> chips;
    // The price point each sibling position shows, front to back.
    std::vector<std::size_t> order;
};

// Opens the same popup once per row and reads the order back from the scene objects. With chips
// {2000000, 1000000} the smaller point must come first, giving {1, 0}; equal amounts keep the
// order of the offer.
TEST_F(OfferPopupsTest, TheLargestAmountMovesBehindTheOthers) {
    const std::vector<OrderCase> cases = {
        {"larger first", {2000000, 1000000}, {1, 0}},
        {"larger second", {1000000, 2000000}, {0, 1}},
        {"equal", {1000000, 1000000}, {0, 1}},
        {"single", {1000000}, {0}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> points;
        for (auto chips : c.chips) {
            points.push_back(PricePoint(99, 0.99, chips));
        }
        // The template has to have as many slots as the offer has price points, otherwise the
        // popup closes itself instead of filling.
        const auto slug = c.chips.size() == 1 ? "default-single" : "default-double";
        auto* popup = Open<OfferBaseScene>(Feature::OfferSceneAddress, Offer(slug, points));
        ASSERT_NE(popup, nullptr) << c.name;
        ASSERT_NE(popup->Prefab(), nullptr) << c.name;
        const auto& slots = popup->Prefab()->PricePoints();
        std::vector<std::size_t> order(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Turns "slot i sits at sibling s" into "sibling s shows slot i": slot 0 at sibling 1
            // and slot 1 at sibling 0 give order {1, 0}. The sibling index is used unchecked, so
            // the slots must be the leading children of their parent.
            order[slots[i]->GetObject().SiblingIndex()] = i;
        }
        EXPECT_EQ(order, c.order) << c.name;
        popup->CloseScene();
        // The rows share one scene address, so the next one may open only after this popup has
        // gone.
        ASSERT_TRUE(Gone(Feature::OfferSceneAddress));
    }
    // One impression per opened popup: four rows must leave four entries of "set-7".
    EXPECT_EQ(impressions, std::vector<std::string>(cases.size(), "set-7"));
    // The packs may be released some frames after the scene has gone, so the count is waited for
    // and not read at once.
    EXPECT_TRUE(Until([&] { return released.size() == cases.size(); }));
}

TEST_F(OfferPopupsTest, TheBonusPanelShowsEachPresentBonusAndTheBadgeTheTotal) {
    struct Case {
        std::string multipliers;
        bool panel;
        bool badge;
    };
    // The shop bonus is 230 in all three rows, so it is the total that decides: 230 shows panel
    // and badge, while 0 or a missing total hides both.
    const std::vector<Case> cases = {
        {R"("multipliers": {"shop": 230, "sale": 0, "total": 230})", true, true},
        {R"("multipliers": {"shop": "230", "total": 0})", false, false},
        {R"("multipliers": {"shop": 230})", false, false},
    };
    for (const auto& c : cases) {
        auto* popup = Open<OfferBaseScene>(
            Feature::OfferSceneAddress,
            Offer("default-single", {PricePoint(99, 0.99, 1490000, c.multipliers)}));
        ASSERT_NE(popup, nullptr);
        auto& prefab = *popup->Prefab();
        auto& panel = *prefab.GetMultipliers();
        EXPECT_EQ(panel.IsVisible(), c.panel) << c.multipliers;
        // A line of the panel depends on its key being present and not on its value: sale is sent
        // as 0 and still shows 0, loyalty is not sent and stays off.
        if (c.panel) {
            EXPECT_TRUE(panel.shopDetail->Enabled());
            EXPECT_EQ(panel.shopDetail->Percentage(), 230);
            EXPECT_FALSE(panel.loyaltyDetails->Enabled());
            EXPECT_TRUE(panel.saleDetails->Enabled());
            EXPECT_EQ(panel.saleDetails->Percentage(), 0);
        }
        auto& button = *prefab.PricePoints()[0]->buyButton;
        EXPECT_EQ(button.BadgeShown(), c.badge) << c.multipliers;
        EXPECT_EQ(button.PriceTier(), 99);
        popup->CloseScene();
        ASSERT_TRUE(Gone(Feature::OfferSceneAddress));
    }
    // Guards back() below, which is undefined on an empty vector. The last entry belongs to the
    // last popup, with its single price point of tier 99.
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(products.back(), (OfferScenesServices::PricePoints{{99, true}}));
}

// Checks the slug choice twice: directly through the static function, then through a filled popup
// whose primary is of a type the helper does not produce.
TEST_F(OfferPopupsTest, ALoyaltyPrimaryUsesTheLoyaltyTextAndHidesAMissingFormerAmount) {
    EXPECT_EQ(NativeOffers::PrimaryOffer::AmountSlug("rudevavjoker"), "native_offer.joker_amount");
    EXPECT_EQ(NativeOffers::PrimaryOffer::AmountSlug("chips"), "native_offer.chips_amount");
    auto offer = Offer("default-single", {PricePoint(99, 0.99, 6)});
    // The type has to be changed before Open, because the popup fills its texts from the offer
    // while opening.
    offer.PricePoints->front().Primary->Type = "loyaltypoints";
    auto* popup = Open<OfferBaseScene>(Feature::OfferSceneAddress, offer);
    ASSERT_NE(popup, nullptr);
    auto& primary = *popup->Prefab()->PricePoints()[0]->primary;
    EXPECT_EQ(primary.chipsAmount->TranslationSlug(), "native_offer.loyalty_amount");
    EXPECT_EQ(primary.wasAmount->wasChipsAmount->TranslationSlug(), "native_offer.loyalty_amount");
    // The former amount's text has received its slug, yet its content object stays inactive:
    // hiding does not skip the slug.
    EXPECT_FALSE(primary.wasAmount->content->ActiveSelf());
}

// Three ways for the fill to fail, run one after another on the same fixture. Each must end with
// the popup closed, and the error counts prove that the expected check was the one that stopped
// it.
TEST_F(OfferPopupsTest, ATemplateThatDoesNotFitOrFailsToFillClosesThePopup) {
    // Three price points on the two-slot template.
    const auto three = Offer("default-double", {PricePoint(99, 0.99, 1), PricePoint(99, 0.99, 2),
                                                PricePoint(99, 0.99, 3)});
    EXPECT_TRUE(OpenedAndClosed(Feature::OfferSceneAddress, three));
    EXPECT_EQ(Errors("Offer template pricePoints do not match server count! big-win"), 1);

    // A bonus that is no whole number fails where the panel reads it.
    const auto broken = Offer(
        "default-single", {PricePoint(99, 0.99, 1, R"("multipliers": {"shop": 2.5, "total": 5})")});
    EXPECT_TRUE(OpenedAndClosed(Feature::OfferSceneAddress, broken));
    EXPECT_EQ(Errors("'2.5' is no whole number"), 1);
    // Neither failed fill may leave its purchase handler subscribed, or a later purchase would
    // reach a closed popup.
    EXPECT_TRUE(success.Empty());

    // No pack at all.
    packs.clear();
    // With the packs emptied the template itself cannot be loaded, which is an earlier failure
    // than the two above.
    EXPECT_TRUE(OpenedAndClosed(Feature::OfferSceneAddress, broken));
}

// Queues the address without a scene parameter, which the Open helper would have supplied. The
// empty load list shows that the popup gives up before it requests a template.
TEST_F(OfferPopupsTest, APopupWithoutDataClosesAtOnceWithoutAnImpression) {
    manager->QueuePopupScene(std::string(Feature::OfferSceneAddress));
    loop.RunFrames(5);
    EXPECT_TRUE(Gone(Feature::OfferSceneAddress));
    EXPECT_TRUE(impressions.empty());
    EXPECT_TRUE(loads.empty());
}

// Raises the success event directly, with no purchase flow behind it. The count is checked before
// and after, so a popup that never subscribed would not pass as one that unsubscribed.
TEST_F(OfferPopupsTest, AnyPurchaseClosesThePopupAndLeavesNoHandler) {
    auto* popup = Open<OfferBaseScene>(Feature::OfferSceneAddress,
                                       Offer("default-single", {PricePoint(99, 0.99, 1)}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(success.Count(), 1u);
    success.Raise(product);
    EXPECT_TRUE(Gone(Feature::OfferSceneAddress));
    EXPECT_TRUE(success.Empty());
}

TEST_F(OfferPopupsTest, TheCountdownShowsWithAnExpiryAndClosesThePopupWhenItRunsOut) {
    // Builds the JSON fragment that gives one price point an expiry in Unix seconds.
    const auto expire = [](std::int64_t at) {
        return R"("multipliers": {"expire": )" + std::to_string(at) + "}";
    };
    // Only the second price point expires. OfferExpire must still find it, so the result is the
    // pair (true, Now + 2).
    auto* popup = Open<OfferBaseScene>(
        Feature::OfferSceneAddress,
        Offer("default-double",
              {PricePoint(99, 0.99, 1), PricePoint(99, 0.99, 2, expire(Now + 2))}));
    ASSERT_NE(popup, nullptr);
    auto* countdown = popup->Prefab()->GetOfferTime();
    EXPECT_TRUE(countdown->GetObject().ActiveSelf());
    EXPECT_EQ(countdown->Remaining(), std::chrono::seconds(2));
    EXPECT_EQ(OfferBaseScene::OfferExpire(*popup->Data()), std::make_pair(true, Now + 2));
    // Moves the clock one second past the expiry without waiting for real time. It stays there for
    // the rest of the test, which the second popup does not notice as it has no expiry.
    foundation::UnixTime::SetClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now + 3)); });
    EXPECT_TRUE(Gone(Feature::OfferSceneAddress));

    popup = Open<OfferBaseScene>(Feature::OfferSceneAddress,
                                 Offer("default-single", {PricePoint(99, 0.99, 1)}));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Prefab()->GetOfferTime()->GetObject().ActiveSelf());
    // Gives a countdown that was started by mistake some frames in which to close the popup.
    loop.RunFrames(3);
    EXPECT_TRUE(manager->IsSceneOpen(Feature::OfferSceneAddress));
}

// A round is an r followed by digits, alone ("r2") or after a name ("gold-r12"), and both give
// gold, as does an empty sub type. "rare" also begins with r but has no digits, so it stays a
// theme.
TEST_F(OfferPopupsTest, TheCardThemeIsTheSubTypeUnlessItNamesARound) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"silver", "silver"}, {"r2", "gold"}, {"gold-r12", "gold"}, {"", "gold"}, {"rare", "rare"},
    };
    for (const auto& [subType, theme] : cases) {
        auto offer = Offer("multi-cards", {PricePoint(99, 0.99, 1)});
        offer.PricePoints->front().Primary->SubType = subType;
        EXPECT_EQ(OfferCardBaseScene::CardTheme(offer.PricePoints->front()), theme) << subType;
    }
}

// Per unit of price the cards give about 1505051, 2004008 and 50 chips, so the middle one must
// carry the best offer mark.
TEST_F(OfferPopupsTest, TheCardsMarkTheBestValueAndListenToPurchasesOnce) {
    const auto offer = Offer(
        "multi-cards",
        {PricePoint(99, 0.99, 1490000),
         PricePoint(499, 4.99, 10000000,
                    R"("primary": {"type": "Chips", "amount": "10000000", "subType": "silver"})"),
         PricePoint(199, 1.99, 100)});
    auto* popup = Open<OfferCardBaseScene>(Feature::OfferCardSceneAddress, offer);
    ASSERT_NE(popup, nullptr);
    // The card packs load after the scene itself has opened, so the cards are waited for before
    // their number or content is read.
    ASSERT_TRUE(Until([&] { return popup->Cards().size() == 3; }));
    EXPECT_EQ(loads, (std::vector<std::string>{"nativeoffers/offer-cards/big-win/gold",
                                               "nativeoffers/offer-cards/big-win/silver",
                                               "nativeoffers/offer-cards/big-win/gold"}));
    std::vector<bool> best;
    for (auto* card : popup->Cards()) {
        best.push_back(card->PricePoint()->bestOffer->GetObject().ActiveSelf());
        EXPECT_FALSE(card->PricePoint()->buyButton->BadgeShown());
    }
    EXPECT_EQ(best, (std::vector<bool>{false, true, false}));
    // Three cards share one subscription, held by the scene; one per card would handle a single
    // purchase three times.
    EXPECT_EQ(success.Count(), 1u);
    EXPECT_EQ(impressions, std::vector<std::string>{"set-7"});

    popup->CloseScene();
    EXPECT_TRUE(Gone(Feature::OfferCardSceneAddress));
    EXPECT_TRUE(success.Empty());
    // Three loads need three releases, although two of them name the same gold pack.
    EXPECT_TRUE(Until([&] { return released.size() == 3; })) << released.size();
}

// The first card has the larger amount, 10 against 5, but loses its price and so must rank behind
// the second.
TEST_F(OfferPopupsTest, ACardWithoutPriceRanksLastAndAMissingCardPackClosesThePopup) {
    auto offer = Offer("multi-cards", {PricePoint(99, 0.99, 10), PricePoint(99, 0.99, 5)});
    offer.PricePoints->front().Price.reset();
    // GetBestOffer returns a pointer into the offer it was given, so the address is compared and
    // the offer must outlive the result.
    EXPECT_EQ(OfferCardBaseScene::GetBestOffer(offer), &offer.PricePoints->back());

    packs.erase("nativeoffers/offer-cards/big-win/gold");
    EXPECT_TRUE(OpenedAndClosed(Feature::OfferCardSceneAddress, offer));
    // The first missing pack ends the fill: no second load is requested for the other card.
    EXPECT_EQ(loads.size(), 1u);
}

// A pure text function, so it runs without the popup fixture. The text around the number, such as
// the currency sign and its side, must survive.
TEST(CardPricePoint, ReplaceNumberWritesTheValueInTheTextsOwnPattern) {
    platform::device::NumberFormatInfo comma;
    comma.decimalSeparator = ",";
    comma.groupSeparator = ".";
    const auto point = platform::device::NumberFormatInfo::Invariant();
    struct Case {
        std::string text;
        double value;
        platform::device::NumberFormatInfo culture;
        std::string expected;
    };
    // The comma rows print no padding zeros and group thousands, so 1234.5 becomes "1.234,5"; the
    // point rows print three decimals, so 12.5 becomes "12.500". "Free" holds no number and comes
    // back unchanged, its value 3 unused.
    const std::vector<Case> cases = {
        {"9,99 €", 9.99, comma, "9,99 €"},   {"9.99 €", 9.99, point, "9.990 €"},
        {"€ 4.99", 12.5, point, "€ 12.500"}, {"12,34 zł", 1234.5, comma, "1.234,5 zł"},
        {"Free", 3, point, "Free"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardPricePoint::ReplaceNumber(c.text, c.value, c.culture), c.expected) << c.text;
    }
}

TEST_F(OfferPopupsTest, ACardSplitsTheShortChipsIntoNumberAndUnitAndShowsTheFormerPrice) {
    const auto offer =
        Offer("multi-cards",
              {PricePoint(99, 0.99, 1490000, R"("showPriceWas": true, "wasPriceMobile": 999)")});
    auto* popup = Open<OfferCardBaseScene>(Feature::OfferCardSceneAddress, offer);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Until([&] { return popup->Cards().size() == 1; }));
    auto& slot = *popup->Cards()[0]->PricePoint();
    // 1490000 chips are shortened to "1.49" in one label, with the unit in the other. The unit's
    // wording is left open: it only has to be there and differ from the number.
    EXPECT_EQ(slot.offerPointsLabel->GetText(), "1.49");
    EXPECT_NE(slot.offerCurrencyLabel->GetText(), "1.49");
    EXPECT_FALSE(slot.offerCurrencyLabel->GetText().empty());
    EXPECT_TRUE(slot.priceWasLabel->GetObject().ActiveSelf());
}

TEST_F(OfferPopupsTest, AnExpiredCountdownRunsItsCallbackAtTheFirstUpdate) {
    auto& object = loop.Scenes().ActiveScene().CreateObject("Countdown");
    auto& countdown = object.AddComponent<NativeOffers::OfferTime>();
    int called = 0;
    // The expiry is already one second past, and the callback has run by the time Initialize
    // returns, before any frame. Whatever the callback touches must therefore be ready before this
    // call.
    countdown.Initialize(Now - 1, [&] { ++called; });
    EXPECT_EQ(called, 1);
    loop.RunFrames(3);
    // Moves time on and runs more frames, since a countdown that stays expired could otherwise
    // fire again on a later update.
    clock.Advance(2);
    loop.RunFrames(3);
    EXPECT_EQ(called, 1) << "once";
}

}  // namespace
}  // namespace offerpopupstest
