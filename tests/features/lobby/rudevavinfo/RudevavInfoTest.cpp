// The rudevav info overlay: the score request, the list with and without winners, the theme
// of joker games, the expand toggle on the manual clock, and the winner row's avatar address.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/games/RudevavScoreRequest.h"
#include "features/lobby/rudevavinfo/RudevavInfoContent.h"
#include "features/lobby/rudevavinfo/RudevavInfoScene.h"
#include "features/lobby/rudevavinfo/WinnerRowComponent.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace rudevavinfotest {
namespace {

using features::lobby::RudevavInfo::RudevavInfoScene;
using features::lobby::RudevavInfo::WinnerRowComponent;

// Makes Initialize callable from the fixture, which opens the overlay directly instead of through
// a scene load.
class TestInfoScene : public RudevavInfoScene {
public:
    using RudevavInfoScene::Initialize;
};

// Wraps a raw JSON array in the body of a successful answer; "[]" stands for a game that nobody
// has won yet.
std::string Scores(const std::string& list) {
    return R"({"status": 200, "gameSession": {"scores": )" + list + "}}";
}

class RudevavInfoTest : public gamestest::GamesTest {
protected:
    // Sets up one game per theme: "book" with an internal rudevav, "joker" with a joker one. The
    // web host is a static hook, so the destructor clears it for the tests that follow.
    RudevavInfoTest() {
        Catalogue({gamestest::Entry("book", R"("rudevavs": [{"slug": "g", "type": "internal"}])"),
                   gamestest::Entry("joker", R"("rudevavs": [{"slug": "j", "type": "joker",
                       "joker": {"total_spins": 0, "remaining_spins": 0, "game": "joker",
                       "Config": {"Spins": 20, "Cost": 5}}}])")});
        WinnerRowComponent::SetWebCdn([] { return std::string("https://web.test.invalid"); });
    }
    ~RudevavInfoTest() override { WinnerRowComponent::SetWebCdn({}); }

    // The order matters: the layout builder is given the scene component to wire up, and
    // Initialize then works on those parts. The slug must be in the catalogue above. The active
    // scene owns the object, so the returned reference is valid only while that scene lives.
    TestInfoScene& Open(const std::string& slug) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("RudevavInfo");
        auto& scene = root.AddComponent<TestInfoScene>();
        features::lobby::RudevavInfo::BuildRudevavInfoLayout(root, scene);
        scene.Initialize(foundation::SceneParameter("game", games->GetGame(slug)));
        return scene;
    }
    // Collects row names below winnerContent, inactive rows included. A row's name is the user
    // name followed directly by the amount, as in "Mia5000", so one comparison covers content and
    // order.
    static std::vector<std::string> RowNames(const RudevavInfoScene& scene) {
        std::vector<std::string> names;
        for (auto* row :
             scene.winnerContent->GetObject().GetComponentsInChildren<WinnerRowComponent>(true)) {
            names.push_back(row->GetObject().Name());
        }
        return names;
    }
};

TEST_F(RudevavInfoTest, WinnersFillTheLastRowAndTheListInTheBackendsOrder) {
    auto& scene = Open("book");
    // Initialize alone sends the request; no frame has run yet. Everything checked before
    // AnswerJson is the waiting state: loader on, last winner hidden.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/rudevav/score");
    // The request carries the game's id, "g-book", not the slug the overlay was opened with.
    EXPECT_EQ(foundation::json::Value::Parse(sent[0].body)["gameId"].AsString(), "g-book");
    EXPECT_TRUE(scene.loader->ActiveSelf());
    EXPECT_FALSE(scene.lastWinnerRow->GetObject().ActiveSelf());
    EXPECT_FALSE(scene.jokerThemeBg->ActiveSelf());
    EXPECT_TRUE(scene.rudevavThemeBg->ActiveSelf());

    // Mia comes first and has the later date. Her entry must fill the last-winner row and also
    // stay in the list, so two scores give two list rows.
    AnswerJson(Scores(
        R"([{"UserName": "Mia", "userPic": "/dist/a.png", "WinAmount": 5000, "date": 1700000000},
                          {"UserName": "Noah", "userPic": "https://pics.test.invalid/n.png", "WinAmount": 300, "date": 1690000000}])"));
    EXPECT_FALSE(scene.loader->ActiveSelf());
    EXPECT_TRUE(scene.lastWinnerRow->GetObject().ActiveSelf());
    EXPECT_EQ(scene.lastWinnerRow->userName->GetText(), "Mia");
    EXPECT_EQ(scene.lastWinnerRow->winAmount->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(5000));
    // Only checks that some date is shown, leaving its format open.
    EXPECT_FALSE(scene.lastWinnerRow->winDate->GetText().empty());
    // The picture path begins with /dist, so the web host set in the constructor is put in front
    // of it.
    EXPECT_EQ(scene.lastWinnerRow->avatar->CurrentAvatarImageUrl(),
              std::optional<std::string>("https://web.test.invalid/dist/a.png"));
    EXPECT_TRUE(scene.showMoreButton->GetObject().ActiveSelf());
    EXPECT_FALSE(scene.noWinnerLabel->GetObject().ActiveSelf());
    EXPECT_EQ(RowNames(scene), (std::vector<std::string>{"Mia5000", "Noah300"}));
}

TEST_F(RudevavInfoTest, AGameWithoutWinnersHidesTheListAndTheShowMoreButton) {
    auto& scene = Open("joker");
    EXPECT_FALSE(scene.rudevavThemeBg->ActiveSelf());
    EXPECT_TRUE(scene.jokerThemeBg->ActiveSelf());
    AnswerJson(Scores("[]"));
    // An empty list is still a successful answer: the scene counts as loaded and the loader goes,
    // unlike after a failed request.
    EXPECT_TRUE(scene.Loaded());
    EXPECT_FALSE(scene.loader->ActiveSelf());
    EXPECT_FALSE(scene.winnerList->ActiveSelf());
    EXPECT_FALSE(scene.lastWinnerRow->GetObject().ActiveSelf());
    EXPECT_FALSE(scene.showMoreButton->GetObject().ActiveSelf());
    EXPECT_FALSE(scene.noWinnerLabel->GetObject().ActiveSelf());
    EXPECT_TRUE(RowNames(scene).empty());
}

TEST_F(RudevavInfoTest, AFailedScoreRequestLeavesTheLoader) {
    auto& scene = Open("book");
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})");
    // After an error the scene stays in its waiting state, with the loader as the only sign.
    EXPECT_FALSE(scene.Loaded());
    EXPECT_TRUE(scene.loader->ActiveSelf());
}

TEST_F(RudevavInfoTest, TheShowMoreButtonMovesTheListAndFlipsTheFlag) {
    auto& scene = Open("book");
    AnswerJson(Scores(R"([{"UserName": "Mia", "userPic": "", "WinAmount": 5, "date": 1}])"));
    // The first click must end at CollapsedY and the second at ExpandedY. The flag is compared
    // only with its value before the click, so the test fixes the flip and not which value belongs
    // to which position.
    for (const double y : {RudevavInfoScene::CollapsedY, RudevavInfoScene::ExpandedY}) {
        const bool before = scene.Expanded();
        scene.showMoreButton->Clicked.Raise();
        EXPECT_NE(scene.Expanded(), before);
        // Runs slightly past the length of the move, so the list has come to rest before its
        // position is compared to within 1e-6.
        loop.RunFor(RudevavInfoScene::MoveSeconds + 0.1);
        EXPECT_NEAR(scene.winnerContent->LocalPosition().y, y, 1e-6);
    }
}

TEST_F(RudevavInfoTest, OnlyAvatarPathsStartingWithDistGetTheWebHost) {
    struct Case {
        std::string url;
        std::string shown;
    };
    // Only a leading /dist counts. The third address contains /dist/ further along and already has
    // a host, so it must come back unchanged, and an empty address must stay empty instead of
    // turning into the bare host.
    const Case cases[] = {
        {"/dist/avatars/1.png", "https://web.test.invalid/dist/avatars/1.png"},
        {"/avatars/default/3.png", "/avatars/default/3.png"},
        {"https://cdn.test.invalid/dist/1.png", "https://cdn.test.invalid/dist/1.png"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WinnerRowComponent::AvatarUrl(c.url), c.shown);
    }
    auto& root = loop.Scenes().ActiveScene().CreateObject("Row");
    features::lobby::RudevavInfo::BuildWinnerRow(root);
    auto* row = root.GetComponent<WinnerRowComponent>();
    ASSERT_NE(row, nullptr);
    // A row given no score hides its whole object.
    row->SetScore(nullptr);
    EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
}  // namespace rudevavinfotest
