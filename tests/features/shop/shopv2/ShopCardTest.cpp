// The shop cards: the look each package gets (pictures, title, amounts, badge and button
// colour, flag, what a Bonus and an Emitter package skip), the secondaries (widths, folded and
// unfolded counts, the hideAll kinds, the spins slugs, a tap during a fold), the small-card
// holder and the category divider.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/l10n/L10nFixture.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "features/shop/shopv2/CardExtraIcon.h"
#include "features/shop/shopv2/CardFlag.h"
#include "features/shop/shopv2/CardSecondaries.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCardContent.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/SmallSecondaries.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "features/shop/shopv2/SpinsCardSecondaries.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace shopcardtest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
namespace engine = platform::engine;
using engine::Object;
using PackData = ShopV2::ShopCard::PackData;
using CardSize = ShopV2::ShopCard::CardSize;
using SubType = ShopV2::ShopCard::SubType;
using platform::ui::EnsureRect;

// A small localisation table: a section and a key make a slug, so flag_new under [shop] is
// "shop.flag_new". The special and free spins lines are worded differently on purpose of the
// checks, which tell from the shown text which set was used.
constexpr const char* kTexts =
    "[shop]\n"
    "currency_joker = Joker\n"
    "currency_joker_plural = Jokers\n"
    "flag_best_offer = Best offer\n"
    "mostpopular = Most popular\n"
    "flag_new = New\n"
    "specialspins_first_line_2 = Special bet {amount}\n"
    "freespins_first_line_2 = Free bet {amount}\n"
    "specialspins_second_title = Special spins\n"
    "freespins_second_title = Free spins\n"
    "specialspins_second_desc = {amount} special at {betsize}\n"
    "freespins_second_desc = {amount} free at {betsize}\n";

PackData Pack(std::string json) {
    return foundation::json::Read<PackData>(foundation::json::Value::Parse(json), "test");
}

// Puts the lines into one string so that several messages can be searched after a single Take. The
// line break after each keeps a match from running over into the next line.
std::string Joined(const std::vector<coretest::LogCapture::Line>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line.text + "\n";
    }
    return all;
}

// An unset reference reads as "", the same as an empty text, so a check for "" accepts either.
std::string TextOf(const engine::Ref<foundation::SkinableText>& text) {
    return text.Get() ? text->GetText() : "";
}

// Shared set-up for the card tests: English texts, a hand-driven clock and a picture check
// answered from a set in the fixture. The picture service is static state, so the constructor
// installs it and the destructor takes it out again.
class ShopCardTest : public ::testing::Test {
protected:
    ShopCardTest() {
        // Texts and language go in before Load. A test that changes the language afterwards has to
        // raise userUpdated and run frames, as the German test does.
        app.textMapping = kTexts;
        app.userLocale = "en_GB";
        app.Load();
        ShopV2::ShopCardServices services;
        // Answers at once, within the call, and notes the address asked for. With existing left
        // empty every localised picture counts as missing, so cards use the plain paths unless a
        // test adds an address.
        services.pictureExists = [this](const std::string& address, auto done) {
            checked.push_back(address);
            done(existing.contains(address));
        };
        ShopV2::ShopCardServices::Set(std::move(services));
    }
    // The installed check holds this, so it must be removed before checked and existing are gone.
    ~ShopCardTest() override { ShopV2::ShopCardServices::Set({}); }

    // Stops short of Initialize, so that a test can still change the built card, for instance its
    // subType or the width range of its secondaries, before the package is applied.
    ShopV2::ShopCard& MakeCard(CardSize size, ShopV2::CardKind kind = ShopV2::CardKind::Regular) {
        auto& root = app.scene->CreateObject("Card");
        auto& card = ShopV2::BuildShopCard(root, size, kind);
        loop.RunFrame();
        return card;
    }
    // The short way for tests that need no change in between: build a Regular card, initialise it
    // and run a frame. Other kinds have to go through MakeCard.
    ShopV2::ShopCard& Card(const std::string& json, CardSize size = CardSize::Medium,
                           ShopV2::ShopCategory category = ShopV2::ShopCategory::Chips) {
        auto& card = MakeCard(size);
        card.Initialize({.Data = Pack(json), .Category = category});
        loop.RunFrame();
        return card;
    }
    // A shop feature whose latest heartbeat runs these sales.
    void Sales(const std::string& multipliers) {
        // The feature is created on the first call and kept, so later calls replace its sales with
        // a new heartbeat instead of adding a second feature.
        if (!feature) {
            feature = &app.scene->CreateObject("ShopV2").AddComponent<ShopV2::Feature>();
            feature->featureName = "shopv2";
            loop.RunFrame();
        }
        feature->OnHeartbeatReceived(foundation::json::Read<core::network::HeartbeatResponse>(
            foundation::json::Value::Parse(multipliers), "test"));
    }
    // One hour ahead of the current time, so a sale that expires then is still running for the
    // whole test.
    std::string Later() const { return std::to_string(foundation::UnixTime::CurrentTime() + 3600); }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    // The loop takes the clock and the app takes the loop, so these three must stay in this order.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
    // Null until a test calls Sales; the scene object owns the feature.
    ShopV2::Feature* feature = nullptr;
    // Addresses in the order they were asked for, gathered over all cards of a test. Clear it
    // before checking a second card.
    std::vector<std::string> checked;
    std::set<std::string> existing;
};

TEST_F(ShopCardTest, PicturePathsNameSlugSizeAndLanguage) {
    struct Case {
        std::string slug;
        CardSize size;
        bool localized;
        std::string expected;
    };
    // The size becomes a folder number: Small is 1, Medium 2 and Big 4. The localised name adds
    // the language of en_GB without its region, so gold becomes gold_en.
    const std::vector<Case> cases = {
        {"gold", CardSize::Medium, false, "shop-tiles/backgrounds/gold/2/gold.png"},
        {"gold", CardSize::Medium, true, "shop-tiles/backgrounds/gold/2/gold_en.png"},
        {"ruby", CardSize::Small, false, "shop-tiles/backgrounds/ruby/1/ruby.png"},
        {"ruby", CardSize::Big, true, "shop-tiles/backgrounds/ruby/4/ruby_en.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopV2::ShopCard::GetBackgroundPath(c.slug, c.size, c.localized), c.expected);
    }
    auto& bonus = Card(R"({"itemSlug": "regular-shop-bonus-chips", "subType": 1})");
    // With both flags on, the folder is the package's itemSlug and the name gets the language;
    // with both off, the icon's own slug serves as folder and name.
    EXPECT_EQ(bonus.GetIconPath("coins", true, true),
              "shop-tiles/icons/regular-shop-bonus-chips/coins_en.png");
    EXPECT_EQ(bonus.GetIconPath("coins", false, false), "shop-tiles/icons/coins/coins.png");
}

TEST_F(ShopCardTest, GermanPlayersGetTheLocalisedPictureWhenItExistsAndFailedLoadsFallBack) {
    app.userLocale = "de_DE";
    // Changing the locale string alone is not enough after Load: the event announces it, and the
    // frames let the listeners act before a card is built.
    app.userUpdated.Raise();
    loop.RunFrames(2);
    // Only the background exists in German, so one card covers both outcomes: a localised
    // background and an icon that goes back to its plain path.
    existing = {"shop-tiles/backgrounds/gold/2/gold_de.png"};
    auto& card = Card(R"({"bgSlug": "gold", "iconSlug": "coins", "view": 2, "type": "chips"})");
    // Each picture is asked for once, by its localised address, the background before the icon.
    // The plain paths are used without a check of their own.
    EXPECT_EQ(checked, (std::vector<std::string>{"shop-tiles/backgrounds/gold/2/gold_de.png",
                                                 "shop-tiles/icons/coins/coins_de.png"}));
    EXPECT_TRUE(card.IsBackgroundLocalized());
    EXPECT_FALSE(card.IsIconLocalized()) << "no German icon: the plain path";
    EXPECT_EQ(card.remoteBg->Url(), "shop-tiles/backgrounds/gold/2/gold_de.png");
    EXPECT_EQ(card.cardIcon->Url(), "shop-tiles/icons/coins/coins.png");
    // No picture loader here: every load fails.
    EXPECT_FALSE(card.remoteBg->GetObject().ActiveSelf());
    EXPECT_TRUE(card.defaultBg->GetObject().ActiveSelf()) << "the built-in background instead";
    EXPECT_FALSE(card.cardIcon->GetObject().ActiveSelf()) << "a failed icon hides";

    // The same failing load with the fallback switched off: the remote picture's object stays
    // active and the built-in background stays hidden.
    auto& keeps = MakeCard(CardSize::Medium);
    keeps.Initialize({.Data = Pack(R"({"bgSlug": "gold", "view": 2, "type": "chips"})"),
                      .Category = ShopV2::ShopCategory::Chips,
                      .FallbackDefaultBg = false});
    loop.RunFrame();
    EXPECT_TRUE(keeps.remoteBg->GetObject().ActiveSelf()) << "without fallback it stays empty";
    EXPECT_FALSE(keeps.defaultBg->GetObject().ActiveSelf());
}

TEST_F(ShopCardTest, TitlesFromTheTypeWithoutTouchingIt) {
    struct Case {
        std::string pack;
        std::string title;
    };
    // The spins title loses its first word: "10 Free Spins" gives "Free Spins", and "Spins" leaves
    // nothing. Both joker types share one text, singular for 1 and plural for 5. Subtype 6 builds
    // its title from the id, whatever the type says.
    const std::vector<Case> cases = {
        {R"({"type": "freespins", "title": "10 Free Spins", "amount": 10})", "Free Spins"},
        {R"({"type": "freespins", "title": "Spins", "amount": 10})", ""},
        {R"({"type": "rudevavJoker", "amount": 1})", "Joker"},
        {R"({"type": "rudevavJoker", "amount": 5})", "Jokers"},
        {R"({"type": "joker", "amount": 5})", "Jokers"},
        {R"({"type": "", "amount": 5})", ""},
        {R"({"subType": 6, "id": "payment-box", "type": "chips"})", "Emitter-payment-box"},
    };
    for (const auto& c : cases) {
        auto& card = Card(c.pack);
        EXPECT_EQ(card.FixedCardTitle(), c.title) << c.pack;
        // Compared with a freshly parsed package, so a card that rewrote the type while working
        // out the title would be caught.
        EXPECT_EQ(card.Data().Type, Pack(c.pack).Type) << "the type stays the backend's key";
    }
}

TEST_F(ShopCardTest, OldAmountsShowOnlyOnCardsAboveSmall) {
    struct Case {
        std::string pack;
        CardSize size;
        bool shown;
    };
    // Presence counts, not the value: a wasAmount of 0 is shown on a Medium card, while a package
    // without the key shows none. On a Small card even 400000 stays hidden.
    const std::vector<Case> cases = {
        {R"({"type": "chips", "amount": 600000, "wasAmount": 400000, "view": 1})", CardSize::Small,
         false},
        {R"({"type": "chips", "amount": 600000, "wasAmount": 0, "view": 2})", CardSize::Medium,
         true},
        {R"({"type": "chips", "amount": 600000, "view": 2})", CardSize::Medium, false},
    };
    for (const auto& c : cases) {
        auto& card = Card(c.pack, c.size);
        EXPECT_EQ(card.wasAmountTxt->GetObject().ActiveSelf(), c.shown) << c.pack;
        // The current amount must be there in each case, which shows that the card was filled and
        // the old amount was hidden by rule.
        EXPECT_NE(TextOf(card.amountTxt), "") << c.pack;
    }
}

TEST_F(ShopCardTest, TheSaleBadgeAndButtonFollowTheMultiplier) {
    struct Case {
        std::string sales;
        bool subscriptionTemplate;
        bool badge;
        std::string label;
        std::string button;
    };
    const std::string later = Later();
    // A multiplier of 1.0 is no sale: no badge and a green button. 1.5 brings "x1.5" and a yellow
    // button. On a subscription template 2 still brings the badge, written "x2", but the button
    // stays green.
    const std::vector<Case> cases = {
        {R"({"paymentMulti": {"value": 1.0, "expire": )" + later + "}}", false, false, "",
         std::string(ShopV2::ShopCard::SmallGreenButtonAddress)},
        {R"({"paymentMulti": {"value": 1.5, "expire": )" + later + "}}", false, true, "x1.5",
         std::string(ShopV2::ShopCard::SmallYellowButtonAddress)},
        {R"({"paymentMulti": {"value": 2, "expire": )" + later + "}}", true, true, "x2",
         std::string(ShopV2::ShopCard::SmallGreenButtonAddress)},
    };
    for (const auto& c : cases) {
        // The heartbeat has to arrive before the card is initialised, since the badge and button
        // are checked right after Initialize.
        Sales(c.sales);
        auto& card = MakeCard(CardSize::Medium);
        if (c.subscriptionTemplate) {
            // Set on the built card, not in the package, which names no subtype; the button's
            // colour must respect the template's own.
            card.subType = SubType::Subscription;
        }
        card.Initialize({.Data = Pack(R"({"type": "chips", "amount": 5})"),
                         .Category = ShopV2::ShopCategory::Chips});
        EXPECT_EQ(card.bonusBadge->Visibility(), c.badge) << c.sales;
        if (c.badge) {
            EXPECT_EQ(TextOf(card.bonusBadge->label), c.label);
        }
        EXPECT_EQ(card.ButtonImageAddress(), c.button) << c.sales;
    }
}

TEST_F(ShopCardTest, TheFlagTakesTheFirstOfBestOfferMostPopularAndNew) {
    struct Case {
        std::string pack;
        bool shown;
        std::string label;
    };
    // A new package that is also a best offer or most popular shows the stronger label, so isNew
    // counts last. The first word gets one colour and the rest another; "New" has no second word,
    // so its second colour tag stays empty.
    const std::vector<Case> cases = {
        {R"({"bestOffer": true, "isNew": true})", true,
         "<color=#FFFFFF>Best</color> <color=#FFD54A>offer</color>"},
        {R"({"mostPopular": true, "isNew": true})", true,
         "<color=#FFFFFF>Most</color> <color=#FFD54A>popular</color>"},
        {R"({"isNew": true})", true, "<color=#FFFFFF>New</color> <color=#FFD54A></color>"},
        {R"({"bestOffer": false})", false, ""},
    };
    for (const auto& c : cases) {
        auto& card = Card(c.pack);
        EXPECT_EQ(card.flag->GetObject().ActiveSelf(), c.shown) << c.pack;
        if (c.shown) {
            EXPECT_EQ(card.flag->flagLabel->Text(), c.label) << c.pack;
        }
    }
}

TEST_F(ShopCardTest, BonusAndEmitterPackagesSkipTheirSteps) {
    // The package carries a price, extras and a background slug on purpose, so that the empty
    // results below come from the Bonus steps and not from missing data.
    auto& bonus = Card(
        R"({"itemSlug": "regular-shop-bonus-chips", "subType": 1, "bgSlug": "coins",
            "type": "chips", "amount": 100, "priceMobile": 499, "extras": [{"type": "chips"}]})");
    // The package has no iconSlug: the "coins" in this address is its bgSlug, used as the icon's
    // name in a folder named after the itemSlug.
    EXPECT_EQ(checked,
              (std::vector<std::string>{"shop-tiles/icons/regular-shop-bonus-chips/coins_en.png"}))
        << "no background check, only the icon's";
    // The check found no English icon, so the path loses its language ending but keeps the
    // itemSlug folder.
    EXPECT_EQ(bonus.cardIcon->Url(), "shop-tiles/icons/regular-shop-bonus-chips/coins.png");
    EXPECT_EQ(TextOf(bonus.cardTitleTxt), "");
    EXPECT_EQ(bonus.buyButton->PriceTier(), 0) << "no buy-button binding";
    EXPECT_TRUE(bonus.ProductIdentifier().empty());

    // The list still holds the bonus card's address, which would spoil the exact comparison for
    // the emitter.
    checked.clear();
    auto& emitter =
        Card(R"({"subType": 6, "id": "plus-pass", "bgSlug": "gold", "view": 2, "iconSlug":
                             "coins", "priceMobile": 499, "type": "chips", "amount": 3})");
    // The reverse of the bonus card: the background is asked for, while the iconSlug is ignored
    // and leads to no check at all.
    EXPECT_EQ(checked, (std::vector<std::string>{"shop-tiles/backgrounds/gold/2/gold_en.png"}));
    EXPECT_FALSE(emitter.cardIcon->GetObject().ActiveSelf());
    EXPECT_EQ(TextOf(emitter.amountTxt), "");
    EXPECT_EQ(emitter.buyButton->PriceTier(), 0);

    // The counterpart to the two zeros above: an ordinary package with the same price of 499 does
    // reach the buy button.
    auto& regular = Card(R"({"type": "chips", "amount": 3, "priceMobile": 499, "itemSlug": "c"})");
    EXPECT_EQ(regular.buyButton->PriceTier(), 499);
}

TEST_F(ShopCardTest, APackageWithoutBackgroundShowsTheBuiltInOneOfItsSize) {
    // Without a bgSlug there is no picture to try, so the built-in background shows straight away,
    // a different one for each size.
    for (auto [size, address] :
         {std::pair(CardSize::Small, ShopV2::ShopCard::SmallDefaultBgAddress),
          std::pair(CardSize::Medium, ShopV2::ShopCard::MediumDefaultBgAddress),
          std::pair(CardSize::Big, ShopV2::ShopCard::BigDefaultBgAddress)}) {
        auto& card = Card(R"({"type": "chips"})", size);
        EXPECT_EQ(card.DefaultBackgroundAddress(), address);
        EXPECT_TRUE(card.defaultBg->GetObject().ActiveSelf());
        EXPECT_FALSE(card.remoteBg->GetObject().ActiveSelf());
    }
}

// --- Secondaries

std::string Extras(int n) {
    std::string list;
    for (int i = 0; i < n; ++i) {
        // Amounts are written as strings and rise by 1000, so Extras(3) holds "1000", "2000" and
        // "3000". The comma goes before each entry but the first, which also keeps Extras(0) valid
        // JSON with an empty list.
        list += std::string(i ? ", " : "") + R"({"type": "chips", "amount": ")" +
                std::to_string(1000 * (i + 1)) + R"("})";
    }
    return R"({"type": "chips", "amount": 5, "extras": [)" + list + "]}";
}

// Looks at each icon's own active flag, so an icon counts as visible even if a parent object is
// switched off.
std::size_t VisibleIcons(const std::vector<ShopV2::CardExtraIcon*>& icons) {
    std::size_t shown = 0;
    for (auto* icon : icons) {
        shown += icon->GetObject().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

class SecondariesTest : public ShopCardTest {
protected:
    // Small steps let timed animations pass through their middle states instead of jumping to the
    // end. Run(0.1) makes two steps; in longer runs the rounding of the sum can add one, as in
    // Run(0.5), which makes eleven.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            clock.Advance(0.05);
            loop.RunFrame();
        }
    }
};

TEST_F(SecondariesTest, DynamicWidthsFollowTheExtrasUpToTheCollapsedAmount) {
    struct Case {
        CardSize size;
        int extras;
        double width;
    };
    // A second extra widens the strip by 69 in both sizes: 169 to 238 and 115 to 184. More than
    // two change nothing, as Medium with five and Big with three show, because the folded strip
    // has room for two.
    const std::vector<Case> cases = {
        {CardSize::Medium, 1, 169}, {CardSize::Medium, 2, 238}, {CardSize::Medium, 5, 238},
        {CardSize::Big, 1, 115},    {CardSize::Big, 3, 184},
    };
    for (const auto& c : cases) {
        auto& card = MakeCard(c.size);
        card.cardSecondaries->dynamicSize = true;
        // Wide enough to leave the computed widths alone; the clamped card below tests the limits.
        card.cardSecondaries->collapsingRange = {0, 1000};
        card.Initialize({.Data = Pack(Extras(c.extras))});
        EXPECT_EQ(EnsureRect(card.cardSecondaries->GetObject()).SizeDelta().x, c.width) << c.extras;
    }
    auto& clamped = MakeCard(CardSize::Medium);
    clamped.cardSecondaries->dynamicSize = true;
    // One extra on a Medium card would give 169, which lies below this range, so the width is
    // raised to its lower end, 180.
    clamped.cardSecondaries->collapsingRange = {180, 200};
    clamped.Initialize({.Data = Pack(Extras(1))});
    EXPECT_EQ(EnsureRect(clamped.cardSecondaries->GetObject()).SizeDelta().x, 180);
}

TEST_F(SecondariesTest, FiveExtrasShowTwoFoldedAllUnfoldedOneAfterTheOther) {
    auto& card = Card(Extras(5));
    auto& secondaries = *card.cardSecondaries;
    ASSERT_EQ(secondaries.ExtraItems().size(), 5u);
    EXPECT_EQ(VisibleIcons(secondaries.ExtraItems()), 2u);
    secondaries.OnTap();
    // The icons appear with the tap itself, before a frame has run; their details follow one after
    // the other.
    EXPECT_EQ(VisibleIcons(secondaries.ExtraItems()), 5u);
    const auto& items = secondaries.ExtraItems();
    // Stops at the frame in which the first details appear, so that the 0.1 seconds below are
    // measured from there.
    EXPECT_TRUE(loop.RunUntil([&] { return items[0]->DetailsShown(); }, 1));
    EXPECT_FALSE(items[1]->DetailsShown()) << "the next entry comes 0.1 seconds later";
    Run(0.1);
    EXPECT_TRUE(items[1]->DetailsShown());
    EXPECT_FALSE(items[2]->DetailsShown());
    // Three entries are still to come at 0.1 seconds each, so half a second is enough for the
    // rest.
    Run(0.5);
    for (auto* icon : secondaries.ExtraItems()) {
        EXPECT_TRUE(icon->DetailsShown());
    }
    secondaries.OnTap();
    // The icons beyond the second are checked once folding has had time to finish, not right after
    // the tap.
    Run(1);
    EXPECT_EQ(VisibleIcons(secondaries.ExtraItems()), 2u);
    EXPECT_FALSE(secondaries.ExtraItems()[0]->DetailsShown());
}

TEST_F(SecondariesTest, HideAllShowsNoIconUntilUnfoldedAndTextKindsHideThemAgain) {
    for (auto kind : {ShopV2::CardKind::Regular, ShopV2::CardKind::Subscription}) {
        auto& card = MakeCard(CardSize::Medium, kind);
        const auto pack = Pack(Extras(4));
        // Goes to the secondaries directly, because the last argument, hideAll, is what this test
        // is about; the card itself gets no package.
        card.cardSecondaries->Initialize(pack.Extras, CardSize::Medium, true);
        EXPECT_EQ(VisibleIcons(card.cardSecondaries->ExtraItems()), 0u);
        card.cardSecondaries->OnTap();
        EXPECT_EQ(VisibleIcons(card.cardSecondaries->ExtraItems()), 4u);
        // Lets the unfolding finish first: a tap while it runs would turn it around, which is
        // another test's subject.
        Run(1);
        card.cardSecondaries->OnTap();
        Run(1);
        const bool text = kind == ShopV2::CardKind::Subscription;
        // After folding again the Regular kind falls back to its usual two of four icons, although
        // it began with none, while the Subscription kind returns to none.
        EXPECT_EQ(VisibleIcons(card.cardSecondaries->ExtraItems()), text ? 0u : 2u);
    }
}

TEST_F(SecondariesTest, ATapDuringAFoldTurnsBackFromTheCurrentHeight) {
    auto& card = Card(Extras(3));
    auto& secondaries = *card.cardSecondaries;
    auto& rect = EnsureRect(secondaries.GetObject());
    secondaries.OnTap();
    // expandingSpeed serves as a duration in seconds, so half of it leaves the strip between its
    // two heights.
    Run(secondaries.expandingSpeed / 2);
    const double halfway = rect.SizeDelta().y;
    // In expandingRange x is the folded height and y the unfolded one.
    EXPECT_GT(halfway, secondaries.expandingRange.x);
    EXPECT_LT(halfway, secondaries.expandingRange.y);
    EXPECT_FALSE(secondaries.expandBtn->ActiveSelf()) << "the arrow hides while folding";
    secondaries.OnTap();
    // The state turns with the tap, before the height has moved back.
    EXPECT_FALSE(secondaries.IsExpanded());
    // The extra half second covers the way back with some room, so the exact comparison that
    // follows sees the final height and not a step before it.
    Run(secondaries.expandingSpeed + 0.5);
    EXPECT_DOUBLE_EQ(rect.SizeDelta().y, secondaries.expandingRange.x);
    EXPECT_TRUE(secondaries.expandBtn->ActiveSelf());
}

// Small cards have a strip of their own, smallCardSecondaries. With no extras its whole object is
// switched off; with three it is on and holds all three items.
TEST_F(SecondariesTest, ASmallCardWithoutExtrasHidesItsSecondaries) {
    auto& empty = Card(R"({"type": "chips"})", CardSize::Small);
    EXPECT_FALSE(empty.smallCardSecondaries->GetObject().ActiveSelf());
    auto& full = Card(Extras(3), CardSize::Small);
    EXPECT_TRUE(full.smallCardSecondaries->GetObject().ActiveSelf());
    EXPECT_EQ(full.smallCardSecondaries->ExtraItems().size(), 3u);
}

TEST_F(SecondariesTest, SpecialSpinsPacksUseTheSpecialSpinsTexts) {
    // The icon slug decides the wording: "special-spins" takes the special spins texts, and
    // "spins-wheel" the free spins ones.
    for (auto [iconSlug, prefix] :
         {std::pair("special-spins", "Special"), std::pair("spins-wheel", "Free")}) {
        auto& card = MakeCard(CardSize::Medium, ShopV2::CardKind::Spins);
        auto* spins = dynamic_cast<ShopV2::SpinsCardSecondaries*>(card.cardSecondaries.Get());
        ASSERT_NE(spins, nullptr);
        core::network::ShopInitDataResponse::SpinsPack pack;
        pack.IconSlug = iconSlug;
        pack.Amount = 10;
        // The meta is optional and must be filled before its fields can be set.
        pack.SpinsMeta = core::network::ShopInitDataResponse::SpinsMetaData{};
        pack.SpinsMeta->BetAmount = 5000;
        pack.SpinsMeta->TargetTitle = "Golden Sevens";
        spins->Set(pack);
        EXPECT_EQ(spins->TranslationIdentifier(),
                  std::string(iconSlug) == "special-spins" ? "specialspins" : "freespins");
        EXPECT_EQ(spins->betSizeTxt->TranslationSlug(),
                  "shop." + spins->TranslationIdentifier() + "_first_line_2");
        // rfind from position 0 asks whether the text starts with this. The amount after it is
        // left out, so the check does not depend on number formatting.
        EXPECT_EQ(spins->betSizeTxt->Text().rfind(std::string(prefix) + " bet ", 0), 0u);
        EXPECT_EQ(spins->headlineTxt->TranslationSlug(),
                  "shop." + spins->TranslationIdentifier() + "_second_title");
        ASSERT_NE(spins->GameTitleTxt(), nullptr);
        EXPECT_EQ(spins->GameTitleTxt()->GetText(), "Golden Sevens");
    }
}

// --- Holders and dividers

TEST_F(ShopCardTest, FiveSmallCardsFillThreeHoldersAndOthersAreRefused) {
    std::vector<ShopV2::SmallTilesHolder*> holders;
    for (int i = 0; i < 5; ++i) {
        auto& card = Card(R"({"type": "chips", "view": 1})", CardSize::Small);
        // The caller decides when to open a new holder; five cards at two per holder give 2, 2 and
        // 1.
        if (holders.empty() || holders.back()->IsFull()) {
            auto& holder =
                app.scene->CreateObject("Holder").AddComponent<ShopV2::SmallTilesHolder>();
            // Stands for a child the holder's template might bring along. Clear must remove it, or
            // the child count below would exceed the card count.
            Object::Create("Placeholder", &holder.GetObject());
            holder.Clear();
            holders.push_back(&holder);
        }
        holders.back()->Insert(card);
    }
    // The children are counted after a frame, when the cleared placeholders have left their
    // holders.
    loop.RunFrame();
    std::vector<std::size_t> counts;
    for (auto* holder : holders) {
        counts.push_back(holder->Cards().size());
        EXPECT_EQ(holder->GetObject().Children().size(), holder->Cards().size())
            << "the placeholders are gone";
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 1}));

    log.Take();
    auto& medium = Card(R"({"type": "chips"})", CardSize::Medium);
    // The last holder still has room for one, so this card is refused for its size and not for
    // lack of space.
    holders.back()->Insert(medium);
    EXPECT_EQ(holders.back()->Cards().size(), 1u);
    // The opposite case: a small card, right in size, offered to the first holder, which already
    // has its two.
    holders.front()->Insert(**holders.back()->Cards().begin());
    const auto lines = log.Take();
    EXPECT_NE(Joined(lines).find("Cannot insert a not small card inside the holder"),
              std::string::npos);
    EXPECT_NE(Joined(lines).find("Holder is full, cannot insert more than 2 cards"),
              std::string::npos);
}

TEST_F(ShopCardTest, DividersNameTheirCategoryAndRefuseTheOthers) {
    struct Case {
        ShopV2::ShopCategory category;
        std::string slug;
        bool error;
    };
    // Spins is accepted and leads to the free_spins slug, whereas the FreeSpins category itself is
    // refused, like None. A refused category leaves the bare prefix as the slug and logs an error.
    const std::vector<Case> cases = {
        {ShopV2::ShopCategory::HotDeals, "shop.side_nav_button_title_hotdeals", false},
        {ShopV2::ShopCategory::Joker, "shop.side_nav_button_title_rudevav_joker", false},
        {ShopV2::ShopCategory::Spins, "shop.side_nav_button_title_free_spins", false},
        {ShopV2::ShopCategory::FreeSpins, "shop.side_nav_button_title_", true},
        {ShopV2::ShopCategory::None, "shop.side_nav_button_title_", true},
    };
    for (const auto& c : cases) {
        auto& object = app.scene->CreateObject("Divider");
        auto& label = Object::Create("Label", &object);
        label.AddComponent<platform::ui::Text>();
        auto& divider = object.AddComponent<ShopV2::ShopCategoryDivider>();
        // The divider is put together by hand here, so its label has to be assigned before
        // SetLabel can use it.
        divider.label = &label.AddComponent<ui::LocalizedText>();
        loop.RunFrame();
        // Drops what creating the objects logged, so that the error check sees the lines of
        // SetLabel.
        log.Take();
        divider.SetLabel(c.category);
        EXPECT_EQ(divider.label->TranslationSlug(), c.slug);
        const auto lines = Joined(log.Take());
        // Compares both ways: a refused category must log the error, and an accepted one must not.
        EXPECT_EQ(lines.find("Invalid shop category") != std::string::npos, c.error) << c.slug;
    }
}

}  // namespace
}  // namespace shopcardtest
