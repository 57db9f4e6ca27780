// The cards-found popup on the manual clock: card order and destinations, the turning time per
// card, standard and rented slots, more cards than slots, the once-only better-bet popup, a
// second collect press and the rented-slot hiding.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/collection/symbols/CardsFoundScene.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace cardsfoundtest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using platform::engine::Object;
using Symbols::Card;
using Symbols::CardsFoundScene;
using Symbols::CollectingCard;

// Publishes Initialize so that Open can hand over the cards itself, after all the scene's fields
// are set.
class TestCardsFound : public CardsFoundScene {
public:
    using CardsFoundScene::Initialize;
};

// Stands in for the card prefab. The pivot is an object of its own because collecting moves it to
// another parent, while the card's root keeps its name and can still be identified.
CollectingCard& BuildCard(Object& parent) {
    Object& root = Object::Create("Card", &parent);
    auto& card = root.AddComponent<CollectingCard>();
    card.pivot = &Object::Create("Pivot", &root);
    return card;
}

// "d" duplicate, "n" new, "q" placeholder, "b" better bet: slug = letter + index.
std::vector<Card> Cards(const std::string& kinds) {
    // The index in the slug is the place in the input, so a sorted list still shows where each
    // card came from: "dnq" gives d0, n1 and a placeholder. A new card has no userCard, a
    // duplicate has 1, and a better bet has 2 with the high-bet flag and a bet size that grows
    // with the index.
    std::vector<Card> cards;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string slug = std::string(1, kinds[i]) + std::to_string(i);
        switch (kinds[i]) {
            case 'q':
                cards.push_back(Symbols::Feature::QWCard());
                break;
            case 'd':
                cards.push_back(json::Parse<Card>(R"({"slug": ")" + slug + R"(", "userCard": 1})"));
                break;
            case 'b':
                cards.push_back(
                    json::Parse<Card>(R"({"slug": ")" + slug +
                                      R"(", "userCard": 2, "isHighBetSize": true, "betSize": )" +
                                      std::to_string(1000 * (i + 1)) + "}"));
                break;
            default:
                cards.push_back(json::Parse<Card>(R"({"slug": ")" + slug + R"("})"));
        }
    }
    return cards;
}

// A placeholder prints as a bare "q" since it carries no index. An empty list gives an empty
// string.
std::string Names(const std::vector<Card>& cards) {
    std::string names;
    for (const auto& card : cards) {
        names += (names.empty() ? "" : " ") +
                 (card.Type == Card::CardType::QuickWinCard ? std::string("q") : card.Slug());
    }
    return names;
}

class CardsFoundSceneTest : public apitest::ApiTest {
protected:
    CardsFoundSceneTest() {
        // Points the stored preferences at this test's own temporary folder, so the flag of the
        // once-only popup starts unset in every test.
        foundation::LocalStorage::Initialize(settings, files.Data());
        album =
            &loop.Scenes().ActiveScene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        Symbols::Feature::Services services;
        // Records the address instead of opening a popup, which lets the tests count them.
        services.showPopup = [this](const std::string& address,
                                    std::optional<foundation::SceneParameter>) {
            popups.push_back(address);
        };
        Symbols::Feature::SetServices(std::move(services));
        loop.RunFrame();
    }
    // The services are static and hold a callback that captures this fixture, so they are emptied
    // before it goes.
    ~CardsFoundSceneTest() override { Symbols::Feature::SetServices({}); }

    // Opens the popup with maxCards standard slots, passed in through the album's status, and the
    // given number of rented ones. Status and scene fields have to be in place before Initialize,
    // which lays the cards out from them.
    TestCardsFound& Open(int maxCards, int premiumSlots, const std::vector<Card>& cards) {
        album->SetStatus(json::Parse<Symbols::StatusRoot>(R"({"collectableMaxAmount": )" +
                                                          std::to_string(maxCards) + "}"));
        Object& root = loop.Scenes().ActiveScene().CreateObject("CardsFound");
        auto& scene = root.AddComponent<TestCardsFound>();
        scene.cardPrefab = &BuildCard;
        scene.standardSlotsHolder = &Object::Create("StandardSlots", &root);
        for (int i = 0; i < premiumSlots; ++i) {
            Object& slot = Object::Create("PremiumSlot", &root);
            // A card that lands in a rented slot hides this child, so each slot needs one by that
            // name.
            Object::Create("Placeholder", &slot);
            scene.premiumCardSlots.emplace_back(&slot);
        }
        scene.collectButton = &Object::Create("CollectButton", &root);
        scene.quickWin = &Object::Create("QuickWinBar", &root);
        scene.book = &Object::Create("Book", &root);
        scene.offerBuyCard = &Object::Create("OfferBuyCard", &root);
        scene.middleDivider = &Object::Create("MiddleDivider", &root);
        loop.RunFrame();
        scene.Initialize(foundation::SceneParameter("cards", cards));
        return scene;
    }

    // Must come before the two stores, which are built from its path. Reverse destruction then
    // removes the folder after them.
    testsupport::TempDir temp;
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore settings{temp.path / "prefs"};
    Symbols::Feature* album = nullptr;
    std::vector<std::string> popups;
};

// Within a group the input order stays. "dnqbn" becomes d0, n1, q, e3, n4 and sorts to n1 q n4,
// then e3, then d0; a placeholder ranks with the new cards and not behind them.
TEST(CardsFoundOrderTest, NewCardsAndPlaceholdersComeFirstThenBetterThenDuplicates) {
    const struct {
        const char* kinds;
        const char* order;
    } cases[] = {
        {"dnqbn", "n1 q n4 e3 d0"},
        {"ddq", "q d0 d1"},
        {"bnb", "n1 b0 b2"},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto cards = Cards(c.kinds);
        for (auto& card : cards) {
            // Swaps in a better-bet card without a betSize, which must still sort between the new
            // cards and the duplicates.
            if (card.Slug() == "b3") {
                card = json::Parse<Card>(R"({"slug": "e3", "userCard": 2, "isHighBetSize": true})");
            }
        }
        EXPECT_EQ(Names(CardsFoundScene::SortCards(cards)), c.order) << c.kinds;
    }
}

// Ten cards at 0.2 s reach the two-second limit exactly. Beyond that the limit is shared out, so
// 15 cards get 2 / 15, about 0.13 s each.
TEST(CardsFoundOrderTest, TheTurnTakesAFifthOfASecondPerCardOrTwoSecondsInAll) {
    EXPECT_DOUBLE_EQ(CardsFoundScene::TimePerCard(3), 0.2);
    EXPECT_DOUBLE_EQ(CardsFoundScene::TimePerCard(10), 0.2);
    EXPECT_DOUBLE_EQ(CardsFoundScene::TimePerCard(15), 2.0 / 15);
}

// All eight slots are created and counted in the text, but with three cards only the first five
// are active.
TEST_F(CardsFoundSceneTest, EightSlotsShowFiveAndTheCardsLieInTheFirstOnes) {
    auto& scene = Open(8, 0, Cards("nnn"));
    ASSERT_EQ(scene.Slots().size(), 8u);
    EXPECT_EQ(scene.Slots()[0]->Name(), "Slot 1");
    EXPECT_EQ(scene.Slots()[7]->Name(), "Slot 8");
    std::vector<bool> shown;
    for (const auto& slot : scene.Slots()) {
        shown.push_back(slot->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false, false, false}));
    ASSERT_EQ(scene.PlacedCards().size(), 3u);
    EXPECT_EQ(scene.PlacedCards()[2]->GetObject().Parent(), scene.Slots()[2].Get());
    EXPECT_EQ(scene.LaidText(), "Cards found: new n0, new n1, new n2 | 8 slots");
}

// Two standard and two rented slots hold four of the five cards, so index 3 is the second rented
// slot. The fifth card is still created but stays inactive and is missing from PlacedCards.
TEST_F(CardsFoundSceneTest, CardsBeyondTheStandardSlotsLieInTheRentedOnesAndTheRestGoWithThePopup) {
    auto& scene = Open(2, 2, Cards("nnnnn"));
    ASSERT_EQ(scene.PlacedCards().size(), 4u);
    EXPECT_EQ(scene.PlacedCards()[3]->GetObject().Parent(), scene.premiumCardSlots[1].Get());
    EXPECT_FALSE(scene.premiumCardSlots[1]->Find("Placeholder")->ActiveSelf());
    // The argument includes inactive objects; without it the spare card would not be found.
    const auto cards = scene.GetObject().GetComponentsInChildren<CollectingCard>(true);
    ASSERT_EQ(cards.size(), 5u);
    const auto spare = std::find_if(cards.begin(), cards.end(), [](CollectingCard* card) {
        return card->GetObject().Name() == "Card (n4)";
    });
    ASSERT_NE(spare, cards.end());
    EXPECT_FALSE((*spare)->GetObject().ActiveSelf());
}

TEST_F(CardsFoundSceneTest, FifteenCardsTurnOverInOneSecondBeforeTheButtonShows) {
    auto& scene = Open(15, 0, Cards("nnnnnnnnnnnnnnn"));
    EXPECT_FALSE(scene.collectButton->ActiveSelf());
    // 0.2 s, then 15 half-steps of the deal and 0.4 s, then 15 half-steps of the turn.
    loop.RunFor(0.2 + 1.0 + 0.4 + 0.9);
    // A half-step for 15 cards is 1 / 15 s, so the deal and the turn take 1 s each and the reveal
    // comes at 0.2 + 1 + 0.4 + 1 = 2.6 s. The clock stands at 2.5 s here and at 2.7 s after the
    // next wait.
    EXPECT_FALSE(scene.IsRevealed());
    loop.RunFor(0.2);
    EXPECT_TRUE(scene.IsRevealed());
    EXPECT_TRUE(scene.collectButton->ActiveSelf());
}

TEST_F(CardsFoundSceneTest, CollectSendsTheCardsToTheirPlacesOnceAndClosesAfterTheRentedSlotsHide) {
    auto& scene = Open(5, 3, Cards("dnqbn"));
    loop.RunFor(3);
    ASSERT_TRUE(scene.IsRevealed());
    scene.Collect();
    // The second press must change nothing: one request and one info popup are expected below.
    scene.Collect();
    loop.RunFrames(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/cards/collect");
    std::vector<std::string> intoBook;
    std::vector<std::string> intoBar;
    // Sorts the cards by where their pivots went; whatever is not under the book counts as the
    // bar. New and better cards go to the book, the quick win and the duplicate do not. Both lists
    // keep the sorted order of PlacedCards.
    for (const auto& card : scene.PlacedCards()) {
        auto* parent = card->pivot->Parent();
        (parent == scene.book.Get() ? intoBook : intoBar).push_back(card->GetObject().Name());
    }
    EXPECT_EQ(intoBook, (std::vector<std::string>{"Card (n1)", "Card (n4)", "Card (b3)"}));
    EXPECT_EQ(intoBar, (std::vector<std::string>{"Card (Quick Win)", "Card (d0)"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"symbols/scenes/BetterBetsizeInfo"}));
    // The collect fails on purpose: the popup has to finish all the same.
    AnswerJson(R"({"status": 500})", 500);
    // Three rented slots hide in 1950 ms; the flight takes 2 s.
    loop.RunFor(1.9);
    // At 1.9 s neither the hiding nor the flight is over; at 2.1 s both are.
    EXPECT_FALSE(scene.IsCollected());
    loop.RunFor(0.2);
    EXPECT_TRUE(scene.IsCollected());
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref(CardsFoundScene::BetterBetsizeInfoKey, 0), 1);

    // Opened within the same test so that the stored flag is still there. Another better-bet card
    // is collected, yet the popup count stays at 1.
    auto& second = Open(5, 0, Cards("b"));
    loop.RunFor(3);
    second.Collect();
    loop.RunFrames(2);
    EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
}  // namespace cardsfoundtest
