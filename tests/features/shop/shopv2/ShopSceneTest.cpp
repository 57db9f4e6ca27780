// The shop scene's card list: the categories in order with their dividers and card kinds, what
// is left out (and the line it logs), the small-card holders, the buy-button stagger, and the
// single build of an open shop until a purchase asks for a rebuild.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/l10n/L10nFixture.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopSceneContent.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clock.h"

namespace shopscenetest {
namespace {

namespace ShopV2 = features::shop::ShopV2;
namespace engine = platform::engine;
using engine::Object;
using ShopV2::CardKind;
using ShopV2::ShopCategory;

// Takes the same route as any mapped JSON, text to parsed value to response type, so the tests
// feed the scene a whole answer and not fields set by hand.
core::network::ShopInitDataResponse Answer(const std::string& json) {
    return foundation::json::Read<core::network::ShopInitDataResponse>(
        foundation::json::Value::Parse(json), "test");
}

// A package of that id, sub-type, size and order.
std::string Item(const std::string& id, int subType, int view = 2, int order = 0,
                 const std::string& extra = "") {
    // The id doubles as the slug, and the type is "chips" whichever list the item goes into. The
    // extra text is pasted straight after the order, so it has to bring its own leading comma, as
    // in `, "isOfferLayer": true`. Nothing is escaped, so ids must not contain quotes or
    // backslashes.
    return R"({"id": ")" + id + R"(", "itemSlug": ")" + id + R"(", "type": "chips", "subType": )" +
           std::to_string(subType) + R"(, "view": )" + std::to_string(view) + R"(, "order": )" +
           std::to_string(order) + extra + "}";
}

std::string List(const std::vector<std::string>& items) {
    std::string all;
    for (const auto& item : items) {
        // The separator goes in only once something has been written, so no items give "[]" and
        // two give "[a, b]" with no trailing comma.
        all += (all.empty() ? "" : ", ") + item;
    }
    return "[" + all + "]";
}

std::string Shop(const std::vector<std::string>& hotDeals, const std::vector<std::string>& chips,
                 const std::vector<std::string>& jokers, const std::vector<std::string>& spins) {
    // All four lists are written each time, so a category without items arrives as an empty array
    // and not as a missing key.
    return R"({"status": 200, "hotdeals": )" + List(hotDeals) + R"(, "chips": )" + List(chips) +
           R"(, "jokers": )" + List(jokers) + R"(, "spins": )" + List(spins) + "}";
}

std::string Joined(const std::vector<coretest::LogCapture::Line>& lines) {
    std::string all;
    for (const auto& line : lines) {
        // Each line keeps its own line end, so a phrase searched for in the result has to lie
        // within one logged line.
        all += line.text + "\n";
    }
    return all;
}

class ShopSceneTest : public ::testing::Test {
protected:
    // The order matters: the app is loaded before its scene is used, and the shop component exists
    // before the card list is built onto it. The closing frame runs before a test loads its first
    // answer.
    ShopSceneTest() {
        app.Load();
        auto& root = app.scene->CreateObject("ShopV2");
        scene = &root.AddComponent<ShopV2::ShopScene>();
        ShopV2::BuildShopCardList(app.scene->CreateObject("Window"), *scene);
        loop.RunFrame();
    }

    // The scene gets a pointer, so the answer lives in the fixture and stays valid after this
    // call; a second Load overwrites the same object. Taking the log first drops earlier lines, so
    // a test that takes it afterwards sees only what this load wrote.
    void Load(const std::string& json) {
        answer = Answer(json);
        log.Take();
        scene->OnShopDataLoaded(&answer);
        loop.RunFrame();
    }
    // Looks the category up without requiring it: one that was left out gives an empty list, the
    // same result as one built with no cards.
    std::vector<std::string> Ids(ShopCategory category) const {
        std::vector<std::string> ids;
        const auto& built = scene->AllCategories();
        const auto found = built.find(category);
        if (found != built.end()) {
            for (const auto& card : found->second.cards) {
                ids.push_back(card.card->Data().Id);
            }
        }
        return ids;
    }
    // Uses at(), which throws for a category that was not built, so call it only where the
    // category is expected.
    std::vector<CardKind> Kinds(ShopCategory category) const {
        std::vector<CardKind> kinds;
        for (const auto& card : scene->AllCategories().at(category).cards) {
            kinds.push_back(card.kind);
        }
        return kinds;
    }
    std::vector<Object*> ContentChildren() const { return scene->cardsContent->Children(); }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    // Members are built in the order they are declared: the loop needs the clock and the app needs
    // the loop, so these three must keep their order.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
    ShopV2::ShopScene* scene = nullptr;
    core::network::ShopInitDataResponse answer;
};

TEST_F(ShopSceneTest, CategoriesComeInOrderWithTheirDividersAndCardKinds) {
    Load(Shop(
        {Item("bonus", 1), Item("offer", 2), Item("native", 2, 2, 0, R"(, "isOfferLayer": true)"),
         Item("box", 6), Item("dlb", 5, 2, 0, R"(, "subscription": {"type": "dlb-joker"})"),
         Item("stray-spins", 0), Item("do-it-yourself", 3)},
        {Item("c-late", 3, 2, 5), Item("c-later", 3, 2, 5), Item("c-first", 3, 2, 1)}, {},
        {Item("special-spins", 3), Item("pack", 0)}));

    EXPECT_TRUE(scene->IsGenerated());
    // Two of the seven items are missing here. "stray-spins" goes because of its sub-type 0.
    // "do-it-yourself" has sub-type 3, which does get a hot deals card under another id in the
    // chips sale test below, so it is the id or slug that leaves it out.
    EXPECT_EQ(Ids(ShopCategory::HotDeals),
              (std::vector<std::string>{"bonus", "offer", "native", "box", "dlb"}));
    // "offer" and "native" share sub-type 2; the isOfferLayer flag alone turns the second into a
    // native offer.
    EXPECT_EQ(Kinds(ShopCategory::HotDeals),
              (std::vector<CardKind>{CardKind::Bonus, CardKind::Offer, CardKind::NativeOffer,
                                     CardKind::Emitter, CardKind::Subscription}));
    // Index 4 is "dlb", which was sent with the type "chips". The card's type comes from its
    // "dlb-joker" subscription instead, so a card's data can differ from the answer.
    EXPECT_EQ(scene->AllCategories().at(ShopCategory::HotDeals).cards[4].card->Data().Type,
              "rudevavJoker")
        << "a joker subscription sells jokers";
    EXPECT_EQ(Ids(ShopCategory::Chips), (std::vector<std::string>{"c-first", "c-late", "c-later"}))
        << "by order, equal orders keeping the list's order";
    // Sub-type 0 is a normal card in the spins list, although the same sub-type is skipped among
    // the hot deals.
    EXPECT_EQ(Kinds(ShopCategory::Spins),
              (std::vector<CardKind>{CardKind::Spins, CardKind::Spins}));
    // An empty list leaves no entry in the map at all, so callers have to check before using at().
    EXPECT_FALSE(scene->AllCategories().contains(ShopCategory::Joker));

    const auto lines = Joined(log.Take());
    EXPECT_NE(lines.find("Skipped card: category=HotDeals / SubType=0 / Id=stray-spins"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Cannot generate an empty or null category: Joker"), std::string::npos);

    // Dividers open each built category in the list: hot deals, chips, spins.
    std::size_t dividers = 0;
    for (auto* child : ContentChildren()) {
        dividers += child->GetComponent<ShopV2::ShopCategoryDivider>() ? 1 : 0;
    }
    EXPECT_EQ(dividers, 3u);
    EXPECT_EQ(ContentChildren().front(), scene->AllCategories().at(ShopCategory::HotDeals).divider);
}

TEST_F(ShopSceneTest, SmallCardsShareHoldersWithinOneCategoryOnly) {
    Load(Shop(
        {},
        {Item("s1", 3, 1), Item("s2", 3, 1), Item("s3", 3, 1), Item("s4", 3, 1), Item("s5", 3, 1)},
        {Item("j1", 3, 1)}, {}));
    // Five small chips cards fill holders two at a time, giving 2, 2 and 1. The single joker card
    // opens a holder of its own and does not take the free place in the last chips holder.
    std::vector<std::size_t> filled;
    for (auto* child : ContentChildren()) {
        if (auto* holder = child->GetComponent<ShopV2::SmallTilesHolder>()) {
            filled.push_back(holder->Cards().size());
        }
    }
    EXPECT_EQ(filled, (std::vector<std::size_t>{2, 2, 1, 1}));

    // The delay follows the card's index in the category, not its place in a holder: the card at
    // index 3 is second in its holder, yet waits 3 x 0.25 = 0.75 seconds. The assert keeps
    // chips[3] in range.
    const auto& chips = scene->AllCategories().at(ShopCategory::Chips).cards;
    ASSERT_EQ(chips.size(), 5u);
    EXPECT_FLOAT_EQ(chips[3].card->BuyButtonFxClock()->initialDelay, 0.75f)
        << "the 4th card starts three staggers after the first";
    EXPECT_FLOAT_EQ(chips[0].card->BuyButtonFxClock()->initialDelay, 0.0f);
}

TEST_F(ShopSceneTest, AMissingTemplateLeavesOutOnlyItsCardsOrCategory) {
    // Makes two kinds of gap before anything is built: Joker loses its whole asset entry, while
    // the remaining categories lose just their big card templates. The first drops a category, the
    // second a single card, and each logs a different line.
    std::erase_if(scene->shopAssets,
                  [](const auto& a) { return a.category == ShopCategory::Joker; });
    for (auto& assets : scene->shopAssets) {
        std::erase_if(assets.cards, [](const auto& t) {
            return t.size == core::network::ShopInitDataResponse::PackData::ShopCardSize::Big;
        });
    }
    // A view of 4 asks for the big size, whose template is gone, so "big" is dropped while
    // "medium" in the same category is still built.
    Load(Shop({}, {Item("big", 3, 4), Item("medium", 3, 2)}, {Item("joker", 3)}, {}));
    EXPECT_EQ(Ids(ShopCategory::Chips), (std::vector<std::string>{"medium"}));
    EXPECT_TRUE(Ids(ShopCategory::Joker).empty());
    const auto lines = Joined(log.Take());
    EXPECT_NE(lines.find("Card cannot be found in the category assets! Category: [Chips] - Card "
                         "Size: [4] - SubType: [3]"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Cannot find assets for the defined category [Joker]"), std::string::npos);
}

TEST_F(ShopSceneTest, AnOpenShopIsBuiltOnceUntilAPurchaseAsksForARebuild) {
    Load(Shop({}, {Item("old", 3)}, {}, {}));
    Load(Shop({}, {Item("new", 3)}, {}, {}));
    EXPECT_EQ(Ids(ShopCategory::Chips), (std::vector<std::string>{"old"}))
        << "a later answer does not rebuild the open shop";

    // Only clears the generated state. The next answer does the replacing, so the shop is not
    // blank while waiting for it.
    scene->ReloadShop();
    EXPECT_FALSE(scene->IsGenerated());
    EXPECT_EQ(Ids(ShopCategory::Chips), (std::vector<std::string>{"old"}))
        << "the old cards stay until the new answer";
    Load(Shop({}, {Item("new", 3), Item("newer", 3)}, {}, {}));
    EXPECT_EQ(Ids(ShopCategory::Chips), (std::vector<std::string>{"new", "newer"}));
    // Three children are one divider and two cards; had the old divider and card stayed, there
    // would be five.
    EXPECT_EQ(ContentChildren().size(), 3u) << "the old divider and card are gone";
}

TEST_F(ShopSceneTest, HotDealsOfARunningChipsSaleAreMarkedWithTheHotDealsMultiplier) {
    auto& feature = app.scene->CreateObject("ShopV2").AddComponent<ShopV2::Feature>();
    feature.featureName = "shopv2";
    loop.RunFrame();
    // The end is set an hour after the current time, so the sale is running whenever the test is
    // run.
    const std::string later = std::to_string(foundation::UnixTime::CurrentTime() + 3600);
    feature.OnHeartbeatReceived(foundation::json::Read<core::network::HeartbeatResponse>(
        foundation::json::Value::Parse(R"({"paymentMulti": {"value": 1.5, "expire": )" + later +
                                       "}}"),
        "test"));
    // The sale, this switch and the menu are all in place before Load, because an open shop is
    // built once and a later answer would not build its cards again.
    scene->showBadgeOnHotDeals = true;
    ShopV2::BuildShopSideMenu(app.scene->CreateObject("Menu"), *scene);
    scene->sideMenu->Initialize(ShopCategory::HotDeals);
    // The three items differ in what they sell: chips, jokers, and a loyalty item with chips among
    // its extras. The last is marked too, so the extras count as well as the type, while jokers
    // stay unmarked because only the chips sale is running.
    Load(Shop(
        {Item("chips", 3), R"({"id": "jokers", "type": "rudevavJoker", "subType": 3, "view": 2})",
         R"({"id": "extra", "type": "loyalty", "subType": 3, "view": 2,
                   "extras": [{"type": "chips", "amount": 5}]})"},
        {}, {}, {}));
    EXPECT_TRUE(ShopV2::ShopScene::HotDealHasChipsSale);
    EXPECT_FALSE(ShopV2::ShopScene::HotDealHasJokerSale);
    std::vector<std::string> badges;
    for (const auto& built : scene->AllCategories().at(ShopCategory::HotDeals).cards) {
        badges.push_back(built.card->bonusBadge->Visibility()
                             ? built.card->Data().Id + " " +
                                   built.card->bonusBadge->label->PlainText()
                             : built.card->Data().Id + " -");
    }
    EXPECT_EQ(badges, (std::vector<std::string>{"chips x1.5", "jokers -", "extra x1.5"}));
    // The flag is static and outlives the fixture, so it is put back for the tests that run after
    // this one in the same process.
    ShopV2::ShopScene::HotDealHasChipsSale = false;
}

TEST_F(ShopSceneTest, ThePaymentBarsToggleMovesTheListAndAReloadCollapsesItAtOnce) {
    Load(Shop({}, {Item("c", 3)}, {}, {}));
    auto& rect = platform::ui::EnsureRect(*scene->cardsContent);
    scene->AnimateShopLayout(true, 0.4, platform::tween::Ease::Linear);
    // Starting the move does not shift the list by itself; the position changes as the clock
    // advances and frames run.
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().y, 0);
    clock.Advance(0.2);
    loop.RunFrame();
    EXPECT_GT(rect.AnchoredPosition().y, 0) << "on its way";
    EXPECT_LT(rect.AnchoredPosition().y, ShopV2::ShopScene::LayoutShift);
    // Brings the total to 0.5 seconds, past the 0.4 of the tween, so the list must stop exactly at
    // the shift and not run beyond it.
    clock.Advance(0.3);
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().y, ShopV2::ShopScene::LayoutShift);

    scene->ReloadShop();
    // The clock is not advanced before this frame, so a tween back could not have reached 0 yet.
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(rect.AnchoredPosition().y, 0) << "collapsed without a tween";
}

struct ScrollCase {
    const char* name;
    int chipsShown;  // of three chips cards, the first ones on screen
    int jokersShown;
    double move;
    // Optional because the menu can be without an active category, and the two are compared
    // directly.
    std::optional<ShopCategory> selected;
};

class ShopSceneScroll : public ShopSceneTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ShopSceneScroll, SelectsTheCategoryWithTheMostFullyVisibleCards) {
    const auto& c = GetParam();
    Load(Shop({}, {Item("c1", 3), Item("c2", 3), Item("c3", 3)},
              {Item("j1", 3), Item("j2", 3), Item("j3", 3)}, {}));
    ShopV2::BuildShopSideMenu(app.scene->CreateObject("Menu"), *scene);
    // Hot deals has no cards in this answer, so finding it still active afterwards shows that the
    // scroll selected nothing.
    scene->sideMenu->Initialize(ShopCategory::HotDeals);
    // Without a camera the screen is the world's plane: place the cards shown on it in a
    // row, the others far to the left.
    const auto place = [](const std::vector<ShopV2::BuiltCard>& cards, int shown, double& x) {
        // Adds 250 before each card, and x is shared between the calls, so the second row
        // continues where the first ended. With two jokers and three chips, the jokers stand at
        // 350 and 600 and the chips at 850, 1100 and 1350.
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            auto& transform = cards[i].card->GetObject().GetTransform();
            transform.SetPosition(i < shown ? engine::Vector3{x += 250, 540, 0}
                                            : engine::Vector3{-5000, 540, 0});
        }
    };
    double x = 100;
    // Jokers are placed to the left of the chips on purpose of the tie case: chips still win it at
    // three each, so the tie is settled by the order of the list and not by the position on
    // screen.
    place(scene->AllCategories().at(ShopCategory::Joker).cards, c.jokersShown, x);
    place(scene->AllCategories().at(ShopCategory::Chips).cards, c.chipsShown, x);
    scene->OnScroll(c.move);
    EXPECT_EQ(scene->sideMenu->ActiveCategory(), c.selected);
}

// The numbers are the chips shown, the jokers shown and the scroll move. In the last case three
// chips cards are in view, yet a move of 0.01 is too small to change the selection from hot deals.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopSceneScroll,
    ::testing::Values(ScrollCase{"ATieGoesToTheCardThatComesFirst", 3, 3, 50, ShopCategory::Chips},
                      ScrollCase{"TheMostCardsWin", 2, 3, 50, ShopCategory::Joker},
                      ScrollCase{"NoCardInViewSelectsNothing", 0, 0, 50, ShopCategory::HotDeals},
                      ScrollCase{"AMoveOfAHundredthChangesNothing", 3, 0, 0.01,
                                 ShopCategory::HotDeals}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace shopscenetest
