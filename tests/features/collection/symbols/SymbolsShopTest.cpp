// The album's purchases: when the buy-booster button shows and what its click does, the shop
// card's texts and its buy (bail-out versus request), the pack pictures, the slot rent popup
// and its offer views, the booster button's texts and the album button.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/l10n/LocalizationManager.h"
#include "core/network/ApiFixture.h"
#include "features/collection/symbols/BoosterButton.h"
#include "features/collection/symbols/BoosterPack.h"
#include "features/collection/symbols/BoosterShopCard.h"
#include "features/collection/symbols/BuyBoosterButton.h"
#include "features/collection/symbols/BuyCardSlotsScene.h"
#include "features/collection/symbols/MiniButton.h"
#include "features/collection/symbols/OfferSlotBar.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"

namespace symbolsshoptest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using platform::engine::Object;
using Symbols::Book;

// A small text table with the keys these tests need. Singular and plural entries are worded
// differently, so the shown text reveals which key was picked, and the names in braces are
// replaced with numbers by the code under test.
constexpr const char* Texts =
    "[symbols]\n"
    "buy_bullet_packages = {amountPacks} packs of {amount}\n"
    "buy_bullet_package = one pack of {amount}\n"
    "buy_bullet_betsize = bets of {amount}\n"
    "card_slot_unlock_day = {days} day\n"
    "card_slot_unlock_days = {days} days\n"
    "card_unlock_card_day = card {days} day\n"
    "card_unlock_card_days = card {days} days\n"
    "booster_activate = Activate\n"
    "booster_active = Active\n";

// Opens Initialize to the tests, which call it once the popup's fields are wired and the album
// status is set.
class TestSlots : public Symbols::BuyCardSlotsScene {
public:
    using BuyCardSlotsScene::Initialize;
};

// Puts recorders in place of the outside services: opened takes popup addresses, bailouts the
// joker prices asked about, offers the triggered slugs. Together with the inherited sent, which
// holds the API requests, these lists tell which path a click or a purchase took.
class SymbolsShopTest : public apitest::ApiTest {
protected:
    SymbolsShopTest() {
        Object& texts = Scene().CreateObject("Localization");
        // The object stays inactive until textMappingFallback is assigned, so whatever the manager
        // does on activation already finds the texts.
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback = Texts;
        texts.SetActive(true);
        album = &Scene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        Symbols::Feature::Services services;
        services.showPopup = [this](const std::string& address,
                                    std::optional<foundation::SceneParameter>) {
            opened.push_back(address);
        };
        // True means the bail-out has taken over and the purchase must stop. A price equal to the
        // wallet still passes: with 100 jokers, 100 returns false and 150 returns true.
        services.tryJokerBailout = [this](std::int32_t jokers) {
            bailouts.push_back(jokers);
            return jokers > wallet;
        };
        services.triggerOffer = [this](const std::string& slug) { offers.push_back(slug); };
        Symbols::Feature::SetServices(std::move(services));
        loop.RunFrame();
    }
    // The static services hold lambdas that capture this, so they are emptied before the lists
    // they write to are destroyed.
    ~SymbolsShopTest() override { Symbols::Feature::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }
    static void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData click;
        button.OnPointerClick(click);
    }

    // A null text becomes "(none)", so a missing component fails as a readable mismatch instead of
    // a crash.
    static std::string Shown(const foundation::SkinableText* text) {
        return text ? text->PlainText() : std::string("(none)");
    }

    Symbols::Feature* album = nullptr;
    std::vector<std::string> opened;
    std::vector<std::int32_t> bailouts;
    std::vector<std::string> offers;
    std::int32_t wallet = 100;
};

TEST_F(SymbolsShopTest, TheBuyBoosterButtonShowsForRunningUnfinishedBooksWithPacks) {
    // All three conditions must hold: status 1 or 2, packs available and the book not completed.
    // Statuses 0 and 3 lie just outside the accepted range, and the other hidden rows each break
    // one of the remaining two conditions.
    struct Case {
        int status;
        bool packs;
        bool completed;
        bool shown;
    } cases[] = {
        {1, true, false, true},  {2, true, false, true},  {2, true, true, false},
        {0, true, false, false}, {3, true, false, false}, {1, false, false, false},
        {1, true, true, false},
    };
    for (const auto& c : cases) {
        const auto book =
            json::Parse<Book>(R"({"slug": "b", "status": )" + std::to_string(c.status) +
                              R"(, "hasBoosterPacks": )" + (c.packs ? "true" : "false") +
                              R"(, "isCompleted": )" + (c.completed ? "true" : "false") + "}");
        EXPECT_EQ(Symbols::BuyBoosterButton::IsAvailable(book), c.shown)
            << c.status << " " << c.packs << " " << c.completed;
    }
}

TEST_F(SymbolsShopTest, TheBuyBoosterButtonHidesAgainWhenAnUpdateCompletesItsBook) {
    Object& object = Scene().CreateObject("BuyBoosterButton");
    auto& button = object.AddComponent<Symbols::BuyBoosterButton>();
    button.SetBook(json::Parse<Book>(R"({"slug": "b", "status": 1, "hasBoosterPacks": true})"));
    loop.RunFor(0.5);
    EXPECT_TRUE(object.ActiveSelf());
    // Same book, now completed. Both the object's own active flag and Hidden are checked, so the
    // button has to switch its object off and also report that it did.
    button.SetBook(json::Parse<Book>(
        R"({"slug": "b", "status": 1, "hasBoosterPacks": true, "isCompleted": true})"));
    loop.RunFor(0.5);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(button.Hidden());
}

TEST_F(SymbolsShopTest, ABookWithItsOwnOfferTriggersItAndNeverOpensTheShop) {
    Object& object = Scene().CreateObject("BuyBoosterButton");
    auto& button = object.AddComponent<Symbols::BuyBoosterButton>();
    button.SetBook(json::Parse<Book>(R"({"slug": "old", "status": 2, "hasBoosterPacks": true,
        "boosterPackOfferSlug": "old-offer"})"));
    Click(button);
    loop.RunFrames(3);
    EXPECT_EQ(offers, (std::vector<std::string>{"old-offer"}));
    // The other path sends a request before it opens the shop, so sent has to be empty as well to
    // show that the offer slug ended the click at once.
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SymbolsShopTest, ABookWithoutAnOfferLoadsItsBoosterOfferAndOpensTheShop) {
    // Opening depends on the content of the answer, not just on its status. The third answer is a
    // 200 with a book where boosterPack should be, and it opens nothing, just like the 500. An
    // empty pricePoints list is still an offer and does open the shop.
    struct Case {
        const char* answer;
        int status;
        std::vector<std::string> opened;
    } cases[] = {
        {R"({"status": 200, "data": {"boosterPack": {"bookSlug": "b", "pricePoints": []}}})",
         200,
         {"symbols/scenes/BuyBooster"}},
        {R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500, {}},
        {R"({"status": 200, "data": {"book": {"slug": "b"}}})", 200, {}},
    };
    for (const auto& c : cases) {
        // One fixture serves all cases, so the lists that fill up are cleared for each. The offers
        // list is left alone because it has to stay empty through the whole loop.
        opened.clear();
        sent.clear();
        Object& object = Scene().CreateObject("BuyBoosterButton");
        auto& button = object.AddComponent<Symbols::BuyBoosterButton>();
        button.SetBook(json::Parse<Book>(R"({"slug": "b", "status": 1, "hasBoosterPacks": true})"));
        Click(button);
        loop.RunFrames(3);
        ASSERT_EQ(sent.size(), 1u) << c.answer;
        EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/book/booster-pack");
        EXPECT_NE(sent[0].body.find(R"("bookSlug":"b")"), std::string::npos) << sent[0].body;
        AnswerJson(c.answer, c.status);
        loop.RunFrames(5);
        EXPECT_EQ(opened, c.opened) << c.answer;
        EXPECT_TRUE(offers.empty());
        Object::Destroy(object);
    }
}

TEST_F(SymbolsShopTest, AButtonGoneBeforeTheOfferArrivesOpensNothing) {
    Object& object = Scene().CreateObject("BuyBoosterButton");
    auto& button = object.AddComponent<Symbols::BuyBoosterButton>();
    button.SetBook(json::Parse<Book>(R"({"slug": "b", "status": 1, "hasBoosterPacks": true})"));
    Click(button);
    loop.RunFrames(3);
    // The request is already out when the button goes, and a frame runs before the answer so that
    // the destruction can take effect. The answer itself is a good one, so an empty opened means
    // the late result was dropped because its button was gone.
    Object::Destroy(object);
    loop.RunFrame();
    AnswerJson(R"({"status": 200, "data": {"boosterPack": {"bookSlug": "b"}}})");
    loop.RunFrames(5);
    EXPECT_TRUE(opened.empty());
}

// The two price points differ in every number, so a mix-up of index or field shows: 40 jokers for
// 1 pack of 5 against 150 for 3 packs of 4. The slug contains x-mas while the theme is winter. The
// card still shows the green pack, so its picture follows the slug, whereas the buy request sends
// the theme.
Symbols::BoosterPackOffer Offer() {
    return json::Parse<Symbols::BoosterPackOffer>(R"({"betSize": 5000, "bookSlug": "x-mas2",
        "bookTheme": "winter", "pricePoints": [
        {"JokerAmount": 40, "packageAmount": 1, "cardAmountPerPackage": 5},
        {"JokerAmount": 150, "packageAmount": 3, "cardAmountPerPackage": 4}]})");
}

// Adds a hand-built shop card to the shop fixture, with just the texts and the pack picture that
// the tests read back.
class ShopCardTest : public SymbolsShopTest {
protected:
    Symbols::BoosterShopCard& MakeCard() {
        Object& root = Scene().CreateObject("Card");
        // Activation comes last, after the three texts and the pack with its graphic are wired, so
        // start-up code in the card or the pack does not meet unset references.
        root.SetActive(false);
        auto& card = root.AddComponent<Symbols::BoosterShopCard>();
        card.benefitList =
            &Object::Create("BenefitList", &root).AddComponent<foundation::SkinableText>();
        card.packAmount =
            &Object::Create("PackAmount", &root).AddComponent<foundation::SkinableText>();
        card.jokerPrice =
            &Object::Create("JokerPrice", &root).AddComponent<foundation::SkinableText>();
        Object& pack = Object::Create("Pack", &root);
        card.booster = &pack.AddComponent<Symbols::BoosterPack>();
        card.booster->boosterGraphic =
            &Object::Create("Graphic", &pack).AddComponent<foundation::SkinableImage>();
        root.SetActive(true);
        return card;
    }
};

TEST_F(ShopCardTest, APricePointShowsItsPacksPriceAndBullets) {
    // Point 0 has a packageAmount of 1 and takes the singular text, which names the card amount
    // alone; point 1 takes the plural with both numbers. The bets line comes from the offer's
    // betSize of 5000 and is the same for both. Each bullet has its own indent tag, and a line
    // break stands between bullets but not after the last.
    struct Case {
        std::size_t index;
        const char* amount;
        const char* price;
        const char* bullets;
    } cases[] = {
        {0, "1x", "40", "•<indent=15%>one pack of 5</indent>\n•<indent=15%>bets of 5000</indent>"},
        {1, "3x", "150", "•<indent=15%>3 packs of 4</indent>\n•<indent=15%>bets of 5000</indent>"},
    };
    for (const auto& c : cases) {
        auto& card = MakeCard();
        card.DisplayPricePoint(Offer(), c.index);
        loop.RunFrame();
        EXPECT_EQ(Shown(card.packAmount.Get()), c.amount);
        EXPECT_EQ(Shown(card.jokerPrice.Get()), c.price);
        EXPECT_EQ(Shown(card.benefitList.Get()), c.bullets);
        EXPECT_EQ(card.booster->boosterGraphic->Address(), "symbols/unboxing/card_pack-green");
    }
}

TEST_F(ShopCardTest, BuyingAsksForABailoutFirstAndSendsTheBuyOnlyWithEnoughJokers) {
    // Price point 1 costs 150. With 200 jokers the bail-out returns false and one request goes
    // out; with 100 it returns true and nothing is sent. The bail-out is asked about 150 in both
    // cases, so the question comes before any decision.
    struct Case {
        std::int32_t wallet;
        std::size_t requests;
    } cases[] = {{200, 1}, {100, 0}};
    for (const auto& c : cases) {
        wallet = c.wallet;
        bailouts.clear();
        sent.clear();
        auto& card = MakeCard();
        card.DisplayPricePoint(Offer(), 1);
        card.Buy();
        loop.RunFrames(3);
        EXPECT_EQ(bailouts, (std::vector<std::int32_t>{150}));
        ASSERT_EQ(sent.size(), c.requests) << c.wallet;
        if (c.requests) {
            EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/booster-pack/buy");
            // The three fields are searched as one piece, so their order and the lack of anything
            // between them are checked too.
            EXPECT_NE(
                sent[0].body.find(R"("bookTheme":"winter","packageAmount":3,"jokerPrice":150)"),
                std::string::npos)
                << sent[0].body;
            // Settles the first purchase, so it is no longer pending when the next card buys.
            AnswerJson(R"({"status": 200, "data": {}})");
        }
    }
}

TEST_F(SymbolsShopTest, BoosterPackRewardsGetTheHeadlineViewAndNoOtherReward) {
    for (const char* key : {"symbolsboosterpack", "symbolsboosterpack-green"}) {
        EXPECT_EQ(album->GetRewardExtension(key), Symbols::Feature::BoosterRewardAddress) << key;
    }
    // The first key is what HandleReward makes of the spin booster reward. It looks much like the
    // pack keys but gets no extension, so the match must not be loosened to cover it.
    for (const char* key : {"symbols-booster", "chips", ""}) {
        EXPECT_EQ(album->GetRewardExtension(key), "") << key;
    }
}

// PackAddressOf needs no instance, hence a plain TEST without the API fixture. The match is on
// x-mas with its hyphen, at the start or in the middle of the theme; xmas without the hyphen keeps
// the ordinary pack.
TEST(BoosterPackTest, AThemeWithXmasAnywhereShowsTheGreenPack) {
    struct Case {
        const char* theme;
        std::string_view address;
    } cases[] = {
        {"x-mas", Symbols::BoosterPack::GreenPackAddress},
        {"x-mas2", Symbols::BoosterPack::GreenPackAddress},
        {"big-x-mas-party", Symbols::BoosterPack::GreenPackAddress},
        {"xmas", Symbols::BoosterPack::PackAddress},
        {"", Symbols::BoosterPack::PackAddress},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Symbols::BoosterPack::PackAddressOf(c.theme), c.address) << c.theme;
    }
}

TEST_F(SymbolsShopTest, TheSlotRentShowsSingularOnlyForOneWholeDay) {
    // The lifetime is in seconds and is cut down to whole days: 3600 / 86400 gives 0, and 3 *
    // 86400 + 50 gives 3 with the 50 dropped. Zero takes the plural text, so the singular belongs
    // to exactly one day and not to "one or less".
    struct Case {
        int lifetime;
        const char* popup;
        const char* card;
    } cases[] = {
        {86400, "1 day", "card 1 day"},
        {3600, "0 days", "card 0 days"},
        {3 * 86400 + 50, "3 days", "card 3 days"},
    };
    for (const auto& c : cases) {
        album->SetStatus(json::Parse<Symbols::StatusRoot>(
            R"({"cardExtension": {"active": false, "price": 25, "lifetime": )" +
            std::to_string(c.lifetime) + "}}"));
        Object& root = Scene().CreateObject("Slots");
        root.SetActive(false);
        auto& popup = root.AddComponent<TestSlots>();
        // The localized text and the plain text sit on the same object. The popup is given the
        // former, and the test reads the result from the latter.
        auto* label = &root.AddComponent<foundation::SkinableText>();
        popup.unlockText = &root.AddComponent<ui::LocalizedText>();
        Object& priceObject = Object::Create("Price", &root);
        popup.jokerPrice = &priceObject.AddComponent<foundation::SkinableText>();
        // The offer card hangs below the popup's root, so one activation starts both, and both
        // read the same rent from the album. They use different keys, and the word "card" in front
        // tells the two outputs apart.
        Object& cardRoot = Object::Create("OfferSlotCard", &root);
        auto& card = cardRoot.AddComponent<Symbols::OfferSlotCard>();
        Object& days = Object::Create("Days", &cardRoot);
        days.AddComponent<foundation::SkinableText>();
        card.days = &days.AddComponent<ui::LocalizedText>();
        root.SetActive(true);
        popup.Initialize({});
        loop.RunFrame();
        EXPECT_EQ(Shown(label), c.popup) << c.lifetime;
        EXPECT_EQ(Shown(popup.jokerPrice.Get()), "25");
        EXPECT_EQ(Shown(days.GetComponent<foundation::SkinableText>()), c.card) << c.lifetime;
        Object::Destroy(root);
        loop.RunFrame();
    }
}

TEST_F(SymbolsShopTest, TheOfferViewsFollowWhetherTheRentIsActive) {
    Object& bar = Scene().CreateObject("OfferSlotBar");
    bar.AddComponent<Symbols::OfferSlotBar>();
    Object& card = Scene().CreateObject("OfferSlotCard");
    card.SetActive(false);
    auto& views = card.AddComponent<Symbols::OfferSlotCard>();
    // The views are not assigned to any field: the card has to find them among its own children,
    // so they must exist before it is activated.
    for (const char* name : {"Bought", "Buyable"}) {
        Object::Create(name, &card).AddComponent<ui::SwitchViewController>();
    }
    card.SetActive(true);
    // The middle step brings the bar back after the first one switched it off, so the bar must
    // keep hearing album updates while its object is inactive. The third step then checks the
    // change in the other direction.
    for (const bool active : {true, false, true}) {
        album->SetStatus(json::Parse<Symbols::StatusRoot>(
            std::string(R"({"cardExtension": {"price": 25, "lifetime": 86400, "active": )") +
            (active ? "true" : "false") + "}}"));
        loop.RunFor(1);
        EXPECT_EQ(bar.ActiveSelf(), !active);
        ASSERT_NE(views.ActiveView(), nullptr);
        EXPECT_EQ(views.ActiveView()->GetObject().Name(), active ? "Bought" : "Buyable");
    }
    // The last step left the rent active, and the call opens the rent popup all the same.
    views.BuyExtraSlots();
    EXPECT_EQ(opened, (std::vector<std::string>{"symbols/scenes/BuyCardSlots"}));
}

TEST_F(SymbolsShopTest, RentingSlotsClosesAfterTheAnswerOrAtOnceWithTheBailout) {
    // The rent costs 25. With 100 jokers the request goes out and the popup stays open until the
    // answer; with 10 the bail-out takes over, nothing is sent and the popup is done without
    // waiting for a server.
    struct Case {
        std::int32_t wallet;
        std::size_t requests;
    } cases[] = {{100, 1}, {10, 0}};
    for (const auto& c : cases) {
        wallet = c.wallet;
        sent.clear();
        album->SetStatus(json::Parse<Symbols::StatusRoot>(
            R"({"cardExtension": {"price": 25, "lifetime": 86400}})"));
        Object& root = Scene().CreateObject("Slots");
        auto& popup = root.AddComponent<TestSlots>();
        popup.Initialize({});
        popup.BuyCardSlots();
        // The second call arrives while the first is still under way. One request is expected, so
        // a double click must not pay twice.
        popup.BuyCardSlots();
        loop.RunFrames(3);
        ASSERT_EQ(sent.size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/card-extension/buy");
            EXPECT_FALSE(popup.IsDone());
            AnswerJson(R"({"status": 200, "data": {"cardExtension": {"active": true}}})");
            loop.RunFrames(3);
        }
        EXPECT_TRUE(popup.IsDone()) << c.wallet;
        Object::Destroy(root);
        loop.RunFrame();
    }
}

TEST_F(SymbolsShopTest, TheBoosterButtonWithoutTheInventoryLogsAndKeepsItsText) {
    Object& root = Scene().CreateObject("BoosterButton");
    root.SetActive(false);
    auto& button = root.AddComponent<Symbols::BoosterButton>();
    // The text is set before activation, so anything the button writes on start-up would replace
    // it and show in the last check.
    root.AddComponent<foundation::SkinableText>().SetText("as authored");
    button.buttonText = &root.AddComponent<ui::LocalizedText>();
    root.SetActive(true);
    loop.RunFrame();
    EXPECT_TRUE(Logged("Booster Inventory feature is null"));
    EXPECT_EQ(Shown(root.GetComponent<foundation::SkinableText>()), "as authored");
}

TEST_F(SymbolsShopTest, TheAlbumButtonCountsAndHopsOnlyWhenCardsWereAdded) {
    // Builds a status with the given number of cards, slugs c0, c1 and so on, out of a maximum of
    // 10; status(3) therefore shows as 3/10.
    auto status = [](int cards) {
        std::string list;
        for (int i = 0; i < cards; ++i) {
            list += (list.empty() ? "" : ",") + std::string(R"({"slug": "c)") + std::to_string(i) +
                    R"("})";
        }
        return json::Parse<Symbols::StatusRoot>(R"({"collectableMaxAmount": 10,
            "collectableCards": [)" + list + "]}");
    };
    album->SetStatus(status(3));
    loop.RunFrame();
    Object& root = Scene().CreateObject("MiniButton");
    root.SetActive(false);
    auto& button = root.AddComponent<Symbols::MiniButton>();
    Object& label = Object::Create("Collected", &root);
    button.collected = &label.AddComponent<foundation::SkinableText>();
    root.SetActive(true);
    EXPECT_EQ(Shown(button.collected.Get()), "3/10");
    // The album had its three cards before the button existed. That first count is shown but is
    // not an addition, so it does not animate.
    EXPECT_EQ(button.Animations(), 0);
    struct Step {
        int cards;
        const char* text;
        // The animation count adds up over the steps: 3 to 5 plays the first, 5 to 4 changes the
        // text but leaves the count at 1, and 4 to 6 plays the second.
        int animations;
    } steps[] = {{5, "5/10", 1}, {4, "4/10", 1}, {6, "6/10", 2}};
    for (const auto& s : steps) {
        album->SetStatus(status(s.cards));
        loop.RunFrames(2);
        EXPECT_EQ(Shown(button.collected.Get()), s.text);
        EXPECT_EQ(button.Animations(), s.animations) << s.cards;
    }
}

}  // namespace
}  // namespace symbolsshoptest
