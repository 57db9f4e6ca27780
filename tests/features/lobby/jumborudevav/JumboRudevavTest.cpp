// The jumbo rudevav: pushes that keep the record's shop item and config, the bar row's count
// and buy button, the purchase through the cart and the store (and what stops it), the small
// purchase popup, and the jumbo bet-select popup's views and price.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/betselect/JumboRudevavBetSelect.h"
#include "features/lobby/jumborudevav/BuySpinsScene.h"
#include "features/lobby/jumborudevav/JumboRudevavBarRow.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavParser.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace jumborudevavtest {
namespace {

using features::lobby::JumboRudevavBetSelect;
using features::lobby::RudevavCatalogue;
using features::lobby::JumboRudevav::BuySpinsScene;
using features::lobby::JumboRudevav::Feature;
using features::lobby::JumboRudevav::JumboRudevavBarRow;
using features::lobby::JumboRudevav::JumboRudevavParser;
using platform::engine::Object;
using JumboData = Feature::JumboData;

// The slug differs from the game slugs used here, so a purchase's text shows which of the two was
// passed on. The price point 299 comes back as "offer_299_playstore" in a purchase and as "299
// offer" in a price load.
constexpr const char* ShopItem =
    R"({"Slug": "jumbo-pass", "Price": 2.99, "MobileUsdPrice": 299, "CurrencyIso": "EUR"})";

// A jumbo record; an empty config leaves "config" out.
std::string Record(const std::string& game, int remaining, bool activated,
                   const std::string& config) {
    // The total stays at 10 whatever Spins the config holds. The config is pasted in as raw JSON,
    // so a caller can pass something that is no object, such as a quoted string, to build a
    // malformed record.
    return R"({"total_spins": 10, "remaining_spins": )" + std::to_string(remaining) +
           R"(, "Activated": )" + (activated ? "true" : "false") +
           R"(, "Expired": false, "game": ")" + game + "\"" +
           (config.empty() ? "" : R"(, "config": )" + config) + "}";
}
std::string Config(int spins, const std::string& shopItem = ShopItem) {
    // An empty shop item leaves the member out: Config(14, "") gives {"Spins": 14}, while
    // Config(14) carries the 299 item.
    return R"({"Spins": )" + std::to_string(spins) +
           (shopItem.empty() ? "" : R"(, "shopItem": )" + shopItem) + "}";
}
std::string JumboRudevav(const std::string& game, const std::string& record) {
    // The game's name goes behind a fixed prefix, so the game "jumbo" gets the rudevav slug
    // "jumbo-jumbo", which the row's summary shows.
    return R"({"slug": "jumbo-)" + game +
           R"(", "type": "jumbo", "active": true, "amount": 5000, )" + R"("jumbo": )" + record +
           "}";
}
std::string Push(const std::string& payload) {
    // The payload is not quoted or checked here, which lets the tests send an array or a bare
    // string in a valid envelope.
    return R"({"s": "suite", "target": "user", "type": "jumbo-rudevav", "payload": )" + payload +
           "}";
}

// The using-declaration makes Initialize public, so a test can hand the popup its scene parameter
// directly, without opening a scene.
class TestBuySpinsScene : public BuySpinsScene {
public:
    using BuySpinsScene::Initialize;
};

class JumboRudevavTest : public gamestest::GamesTest {
protected:
    JumboRudevavTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "JumboRudevav", "BetSelectScene", "payment"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"JumboRudevav"},
                                     foundation::LogTag{"BetSelectScene"},
                                     foundation::LogTag{"payment"}});
        // "jumbo" and "other" each carry a record with no spins and a shop item. They differ in
        // Spins, 10 against 20. "plain" has a rudevav without a jumbo record, so a push can name a
        // known game and still find nothing to update.
        Catalogue(
            {gamestest::Entry(
                 "jumbo", R"("rudevavs": [)" +
                              JumboRudevav("jumbo", Record("jumbo", 0, false, Config(10))) + "]"),
             gamestest::Entry(
                 "other", R"("rudevavs": [)" +
                              JumboRudevav("other", Record("other", 0, false, Config(20))) + "]"),
             gamestest::Entry("plain", R"("rudevavs": [{"slug": "p", "type": "internal"}])")});
        // These sources read the games when they are called, through the fixture's this pointer,
        // which is why the destructor has to clear them.
        RudevavCatalogue::SetSource([this] { return games.get(); });
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Feature::Services services;
        services.purchase = [this](const std::string& productId, const std::string& slug,
                                   const std::string& cartId) {
            purchases.push_back(productId + " " + slug + " " + cartId);
        };
        services.loadProduct = [this](std::int32_t pricePoint, bool isOffer,
                                      std::function<void(const std::string&)> onLoaded,
                                      std::function<void()> onFailed) {
            priceLoads.push_back(std::to_string(pricePoint) + (isOffer ? " offer" : ""));
            // The load is recorded before it is counted, so failingPriceLoads is the number of
            // first loads that fail. With 2, loads one and two fail and the third, where the size
            // is 3, succeeds; with 0 the first one already succeeds. The answer comes inside the
            // call, so no frame has to run for it.
            if (priceLoads.size() > failingPriceLoads) {
                onLoaded("2,99 €");
            } else {
                onFailed();
            }
        };
        Feature::SetServices(std::move(services));
        // The component belongs to an object of the active scene; the fixture keeps a plain
        // pointer to it. Its name is set before the first frame runs.
        feature = &loop.Scenes().ActiveScene().CreateObject("JumboRudevav").AddComponent<Feature>();
        feature->featureName = "jumbo-rudevav";
        loop.RunFrame();
        // Subscribed after the feature's first frame, so raised holds the slugs of changes the
        // tests cause themselves.
        changed = feature->JumboRudevavChanged.SubscribeScoped(
            [this](const JumboData& data) { raised.push_back(data.GameSlug); });
    }
    // The installed services and sources are static and hold lambdas that capture this fixture.
    // They are emptied here, while the fixture still exists, so that nothing in a later test calls
    // into a destroyed one.
    ~JumboRudevavTest() override {
        Feature::SetServices({});
        RudevavCatalogue::SetSource({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    void Receive(const std::string& message) {
        // The message goes straight to a parser, without a socket. A new parser is made for each
        // message, so what a push changes has to be kept outside the parser.
        JumboRudevavParser(platform::engine::Ref<Feature>(feature))
            .ParseMessage(foundation::json::Value::Parse(message));
    }
    const JumboData& RecordOf(const std::string& slug) {
        // Takes the game's first rudevav and dereferences its record without a check, so call it
        // just for "jumbo" or "other". The tests fetch the record again after a push instead of
        // holding on to an earlier reference.
        return *games->GetGame(slug)->Rudevavs().front()->Jumbo();
    }
    static std::string ShopSlugOf(const JumboData& data) {
        // A missing config or shop item becomes a readable text, so a comparison fails with a
        // message instead of reading an empty optional.
        return data.Config && data.Config->ShopItem ? data.Config->ShopItem->Slug : "<none>";
    }

    // The labels and the button are wired by hand before SetRudevav, because the row fills them
    // during that call: the tests read "3/10" straight afterwards without running a frame.
    JumboRudevavBarRow& MakeRow(const std::string& slug) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Row");
        auto& row = root.AddComponent<JumboRudevavBarRow>();
        row.amountLabel = &Object::Create("AmountLabel", &root).AddComponent<platform::ui::Text>();
        row.spinsLeftLabel =
            &Object::Create("SpinsLeftLabel", &root).AddComponent<platform::ui::Text>();
        row.buySpinsButton =
            &Object::Create("BuySpinsButton", &root).AddComponent<ui::DefaultButton>();
        row.SetRudevav(slug, 0, 0);
        return row;
    }

    // The popup's first record comes from a play session built from this text, not from the
    // catalogue. Setup comes last, since it picks the view and starts the first price load, for
    // which the text and the views must be in place.
    JumboRudevavBetSelect& MakeBetSelect(const std::string& record) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("JumboRudevavBetSelect");
        auto& select = root.AddComponent<JumboRudevavBetSelect>();
        Object& text = Object::Create("BuySpinsText", &root);
        text.AddComponent<platform::ui::Text>();
        select.buySpinsText = &text.AddComponent<ui::LocalizedText>();
        select.continueButton =
            &Object::Create("ContinueButton", &root).AddComponent<ui::DefaultButton>();
        select.buyView = &Object::Create("BuyView", &root);
        select.activeView = &Object::Create("ActiveView", &root);
        const std::string rudevavs =
            "[" +
            (record.empty() ? std::string(R"({"slug": "x", "type": "jumbo"})")
                            : JumboRudevav("jumbo", record)) +
            "]";
        auto session = std::make_shared<JumboRudevavBetSelect::PlaySessionData>(
            foundation::json::Parse<JumboRudevavBetSelect::PlaySessionData>(
                R"({"token": "t", "gameId": "g-jumbo", "rudevavs": )" + rudevavs +
                    R"(, "suggestedBetSizes": [100, 200]})",
                "test"));
        // The session suggests bets of 100 and 200, so a 0 in chosen can't be mistaken for one of
        // them.
        select.Setup(games->GetGame("jumbo"), session,
                     [this](std::int64_t bet) { chosen.push_back(bet); });
        return select;
    }
    std::vector<std::string> CartRequests() const {
        std::vector<std::string> slugs;
        for (const auto& request : sent) {
            // Requests to other addresses are passed over, so the result lists just the opened
            // carts, by game slug and in the order sent. Its size also serves as the number of
            // purchases begun.
            if (request.url == "https://api.test.invalid/games/buyJumboRudevavSpins") {
                slugs.push_back(
                    foundation::json::Value::Parse(request.body)["gameSlug"].AsString());
            }
        }
        return slugs;
    }
    static void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        // Goes through the button's pointer handler, as a real click does, rather than raising its
        // event directly.
        button.OnPointerClick(data);
    }

    Feature* feature = nullptr;
    platform::engine::Subscription changed;
    std::vector<std::string> raised;
    std::vector<std::string> purchases;
    std::vector<std::string> priceLoads;
    // Set this before MakeBetSelect, because the first price load already happens during the
    // popup's setup.
    std::size_t failingPriceLoads = 0;
    std::vector<std::int64_t> chosen;
};

TEST_F(JumboRudevavTest, APushNeverChangesTheShopItemAndWithoutConfigKeepsTheConfig) {
    struct Case {
        const char* name;
        std::string payload;
        int remaining, spins;
    };
    const std::string otherItem = R"({"Slug": "pushed-pass", "MobileUsdPrice": 999})";
    // The cases build on each other and must keep their order. Spins starts at 10, becomes 12 and
    // then 14 by the first two pushes, and stays 14 in the last two because these bring no usable
    // config.
    const Case cases[] = {
        {"a pushed shop item is dropped", Record("jumbo", 7, true, Config(12, otherItem)), 7, 12},
        {"a config without shop item", Record("jumbo", 6, true, Config(14, "")), 6, 14},
        {"no config: the current one stays", Record("jumbo", 5, true, ""), 5, 14},
        {"a config that is no object", Record("jumbo", 4, true, "\"text\""), 4, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the push, so the check below proves one event per push and not a sum over
        // the cases.
        raised.clear();
        Receive(Push(c.payload));
        const auto& record = RecordOf("jumbo");
        EXPECT_EQ(record.RemainingSpins, c.remaining);
        ASSERT_TRUE(record.Config.has_value());
        EXPECT_EQ(record.Config->Spins, c.spins);
        EXPECT_EQ(ShopSlugOf(record), "jumbo-pass");
        EXPECT_EQ(record.Config->ShopItem->MobileUsdPrice, 299);
        EXPECT_EQ(raised, std::vector<std::string>{"jumbo"});
    }
    EXPECT_EQ(RecordOf("other").RemainingSpins, 0);
}

TEST_F(JumboRudevavTest, PushesThatCannotBeUsedChangeNothing) {
    // In order: no payload, a text, an array, a record without game, a game without a jumbo
    // record, a game that isn't in the catalogue, and a message that is no object. The records
    // that are sent say 3 spins, so an accepted one would show as 3 instead of 0.
    const std::string cases[] = {
        R"({"s": "suite"})",
        Push(R"("text")"),
        Push(R"([1, 2])"),
        Push(R"({"remaining_spins": 3, "config": {"Spins": 3}})"),
        Push(Record("plain", 3, true, Config(3))),
        Push(Record("unknown", 3, true, Config(3))),
        R"("no object")",
    };
    for (const auto& message : cases) {
        Receive(message);
        EXPECT_EQ(RecordOf("jumbo").RemainingSpins, 0) << message;
    }
    // The list is not cleared in the loop, so this one check covers the whole series of messages.
    EXPECT_TRUE(raised.empty());
}

TEST_F(JumboRudevavTest, TheRowShowsTheSpinsLeftAndTheBuyButtonOnlyWhenNoneIsLeft) {
    Receive(Push(Record("jumbo", 3, true, Config(10))));
    auto& row = MakeRow("jumbo");
    EXPECT_EQ(row.spinsLeftLabel->GetText(), "3/10");
    EXPECT_EQ(row.amountLabel->GetText(), "<nobr>5000</nobr>");
    EXPECT_TRUE(row.buySpinsButton->Hidden());
    // Hidden answers at once, while the object is switched off only after the scaling has ended.
    // Half a second is enough for that.
    loop.RunFor(0.5);
    EXPECT_FALSE(row.buySpinsButton->GetObject().ActiveSelf()) << "scaled out";

    // Another game's record leaves the row as it is.
    Receive(Push(Record("other", 0, false, Config(20))));
    EXPECT_EQ(row.spinsLeftLabel->GetText(), "3/10");

    // No spin left: the buy button scales in.
    Receive(Push(Record("jumbo", 0, false, "")));
    EXPECT_EQ(row.spinsLeftLabel->GetText(), "0/10");
    EXPECT_FALSE(row.buySpinsButton->Hidden());
    // Scaling in works the other way round: the object has to be active from the start for the
    // growing button to be seen.
    EXPECT_TRUE(row.buySpinsButton->GetObject().ActiveSelf());
    // After 0.05 s the scale is still on its way to 1. Checking in the middle shows that the
    // button grows instead of jumping to full size.
    loop.RunFor(0.05);
    EXPECT_LT(row.buySpinsButton->GetTransform().LocalScale().x, 1.0);
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(row.buySpinsButton->GetTransform().LocalScale().x, 1.0);
    EXPECT_EQ(row.Summary(), "jumbo-jumbo 5000 jumbo 0/10");
}

TEST_F(JumboRudevavTest, APurchaseOpensTheCartThenBuysTheShopItemsPricePointInTheStore) {
    // The push carries no shop item; the purchase still has the session's.
    Receive(Push(Record("jumbo", 0, false, Config(10, ""))));
    feature->BuySpinsAsync(RecordOf("jumbo")).Forget();
    EXPECT_EQ(CartRequests(), std::vector<std::string>{"jumbo"});
    // The cart request goes out within the call, but the store purchase needs the cart's id and so
    // waits for the answer.
    EXPECT_TRUE(purchases.empty()) << "not before the cart";
    AnswerJson(R"({"status": 200, "Data": {"ShoppingCartId": "cart-7"}})");
    // The frames let the waiting task go on after the answer. The purchase then names the product
    // made from price 299, the shop item's slug rather than the game's, and the id "cart-7".
    loop.RunFrames(10);
    EXPECT_EQ(purchases, std::vector<std::string>{"offer_299_playstore jumbo-pass cart-7"});
}

TEST_F(JumboRudevavTest, NoStorePurchaseStartsWithoutACartOrAPricePoint) {
    struct Case {
        const char* name;
        std::string record;
        std::string answer;
        int status;
        const char* logged;
    };
    // The first two cases stop at the cart. The last two get a valid cart but have no price point,
    // which counts as 0 and gives no product id. A null text means that the case expects no
    // particular log line.
    const Case cases[] = {
        {"a failed cart request", Record("jumbo", 0, false, Config(10)),
         R"({"status": 500, "errors": [{"code": 1, "message": "down"}]})", 500, nullptr},
        {"a cart answer without id", Record("jumbo", 0, false, Config(10)), R"({"status": 200})",
         200, "has no ShoppingCartId"},
        {"an empty product id", Record("jumbo", 0, false, Config(10, R"({"Slug": "free"})")),
         R"({"status": 200, "Data": {"ShoppingCartId": "cart-8"}})", 200,
         "JumboRudevav.BuySpinsAsync - ProductIdentifier not set! price:0"},
        {"no config at all", Record("jumbo", 0, false, ""),
         R"({"status": 200, "Data": {"ShoppingCartId": "cart-9"}})", 200,
         "ProductIdentifier not set! price:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases three and four log nearly the same text, so without this the fourth could pass on
        // the line left by the third.
        lines.clear();
        // The record is parsed directly instead of pushed, because a push without config would
        // keep the current one and the last case would then have a price after all.
        feature->BuySpinsAsync(foundation::json::Parse<JumboData>(c.record, "test")).Forget();
        AnswerJson(c.answer, c.status);
        loop.RunFrames(10);
        EXPECT_TRUE(purchases.empty());
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(lines);
        }
    }
}

TEST_F(JumboRudevavTest, ThePurchasePopupNamesTheSpinsAndBuysOnce) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("BuySpins");
    auto& popup = root.AddComponent<TestBuySpinsScene>();
    popup.Initialize(core::scenes::SceneParameter("jumboData", RecordOf("jumbo")));
    ASSERT_TRUE(popup.JumboData().has_value());
    EXPECT_EQ(popup.JumboData()->Config->Spins, 10);
    popup.BuySpins();
    // The second call comes while the first cart request is still unanswered, and it must not open
    // another cart.
    popup.BuySpins();
    EXPECT_EQ(CartRequests(), std::vector<std::string>{"jumbo"});

    lines.clear();
    Object& bare = loop.Scenes().ActiveScene().CreateObject("BuySpins");
    auto& without = bare.AddComponent<TestBuySpinsScene>();
    // A parameter under another name counts as missing: the popup logs it and its purchase does
    // nothing. The count of 1 checked below is the request of the first popup.
    without.Initialize(core::scenes::SceneParameter("other", 1));
    EXPECT_TRUE(Logged("'jumboData' parameter wasn't provided to BuySpinsScene (Jumbo Rudevav)"));
    without.BuySpins();
    EXPECT_EQ(CartRequests().size(), 1U);
}

TEST_F(JumboRudevavTest, TheBetSelectPopupShowsTheBuyViewOnlyBeforeAnyPurchase) {
    struct Case {
        const char* name;
        std::string record;
        bool activeView;
    };
    // The active view needs either the activated flag or spins left: 4 spins without activation
    // are enough, while 0 without activation shows the buy view, as does a missing record.
    const Case cases[] = {
        {"not bought", Record("jumbo", 0, false, Config(10)), false},
        {"bought and activated", Record("jumbo", 10, true, Config(10)), true},
        {"spins left, not activated", Record("jumbo", 4, false, Config(10)), true},
        {"no record", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& select = MakeBetSelect(c.record);
        EXPECT_EQ(select.InActiveView(), c.activeView);
        EXPECT_EQ(select.activeView->ActiveSelf(), c.activeView);
        EXPECT_EQ(select.buyView->ActiveSelf(), !c.activeView);
        EXPECT_TRUE(select.ShowsBets()) << "the plain bets";
        // The popup is removed and a frame run before the next case, so that two popups never
        // exist side by side.
        Object::Destroy(select.GetObject());
        loop.RunFrame();
    }
}

TEST_F(JumboRudevavTest, AnActivatedRecordOfItsGameSwitchesTheBuyViewToTheBets) {
    auto& select = MakeBetSelect(Record("jumbo", 0, false, Config(10)));
    ASSERT_FALSE(select.InActiveView());
    // Each of these two pushes meets one condition and misses the other: the first is activated
    // but for another game, the second is for this game but not activated. The push after them
    // meets both.
    Receive(Push(Record("other", 20, true, Config(20))));
    Receive(Push(Record("jumbo", 0, false, "")));
    EXPECT_FALSE(select.InActiveView()) << "another game, or not activated";
    Receive(Push(Record("jumbo", 10, true, "")));
    EXPECT_TRUE(select.InActiveView());
    EXPECT_TRUE(select.activeView->ActiveSelf());
    EXPECT_FALSE(select.buyView->ActiveSelf());

    // Gone: later records reach nothing.
    Object::Destroy(select.GetObject());
    loop.RunFrame();
    // Nothing is compared here: the push still changes the record and raises the event, and the
    // test passes if that reaches no destroyed popup.
    Receive(Push(Record("jumbo", 9, true, "")));
}

TEST_F(JumboRudevavTest, TheBetSelectPopupBuysContinuesAndRetriesThePriceEveryTwoSeconds) {
    // With two failures the loads come at 0, 2 and 4 seconds. The checks fall at 1.5 s (one load),
    // 2.5 s (two) and 4.5 s (three, now with a price). Until one succeeds the text stays "...".
    failingPriceLoads = 2;
    auto& select = MakeBetSelect(Record("jumbo", 0, false, Config(10)));
    EXPECT_EQ(priceLoads, std::vector<std::string>{"299 offer"});
    EXPECT_EQ(select.PriceText(), "...");
    loop.RunFor(1.5);
    EXPECT_EQ(priceLoads.size(), 1U);
    loop.RunFor(1.0);
    EXPECT_EQ(priceLoads.size(), 2U);
    EXPECT_EQ(select.PriceText(), "...");
    loop.RunFor(2.0);
    EXPECT_EQ(priceLoads.size(), 3U);
    EXPECT_EQ(select.PriceText(), "2,99 €");
    loop.RunFor(5);
    EXPECT_EQ(priceLoads.size(), 3U) << "loaded: no more tries";

    select.BuySpins();
    EXPECT_EQ(CartRequests(), std::vector<std::string>{"jumbo"});
    Click(*select.continueButton);
    // Continuing reports a bet of 0, which stands for no choice, although the session suggests
    // bets.
    EXPECT_EQ(chosen, std::vector<std::int64_t>{0});
}

TEST_F(JumboRudevavTest, TheBetSelectPopupsBuyWithoutARecordLogsTheErrorAndBuysNothing) {
    auto& select = MakeBetSelect("");
    // Drops what the setup logged, so the error found below comes from the purchase.
    lines.clear();
    select.BuySpins();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Logged("Jumbo Data missing! Can't purchase jumbo-rudevav spins for jumbo"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(priceLoads.empty()) << "no shop item, no price";
}

TEST_F(JumboRudevavTest, ThePriceRetriesEndWithThePopup) {
    // More failures than the test has time for, so the popup would go on retrying if it lived.
    failingPriceLoads = 100;
    auto& select = MakeBetSelect(Record("jumbo", 0, false, Config(10)));
    loop.RunFor(2.5);
    EXPECT_EQ(priceLoads.size(), 2U);
    Object::Destroy(select.GetObject());
    // The next tries would be due at 4 and 6 seconds, both within these 5 seconds, so a retry that
    // outlived the popup would raise the count to 4.
    loop.RunFor(5);
    EXPECT_EQ(priceLoads.size(), 2U);
}

}  // namespace
}  // namespace jumborudevavtest
