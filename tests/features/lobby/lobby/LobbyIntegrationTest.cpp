// The lobby against the backend emulator: start-up ends in a lobby whose categories are the
// player's lobby categories with the catalogue's titles, the visible tiles fetch their
// artwork, the event's teasers fill the banner and the strip until the event ends, a tap on
// a tile plays its game, and the grid scenario shows the grid without the
// remotely blacklisted category. The first-version lobby builds the same list and moves its
// bars out when a game starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/LobbyScene.h"
#include "features/lobby/lobby/LobbySceneContent.h"
#include "features/lobby/lobbyteasers/LobbyTeaserList.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace lobbyintegration {
namespace {

class LobbyIntegrationTest : public apptest::StartUpTest {
protected:
    // The player's lines that describe the lobby, without the "[player] " mark.
    std::vector<std::string> LobbyLines() const {
        std::vector<std::string> lines;
        for (const auto& line : player) {
            if (const auto at = line.find("Lobby ("); at != std::string::npos) {
                lines.push_back(line.substr(at));
            }
        }
        return lines;
    }

    bool LobbyShown(std::size_t categories) const { return LobbyLines().size() >= categories; }

    static std::size_t CategoryCount() {
        return App()->Data()->ContentControl().CategorizedLobbyGames().size();
    }

    bool Fetched(const std::string& slug, const std::string& picture) const {
        const auto paths = RequestPaths();
        const std::string path = "/cdn/app_production/games-live/" + slug + "/" + picture;
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
};

TEST_F(LobbyIntegrationTest, StartUpEndsInTheHorizontalListOfThePlayersCategories) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([this] { return LobbyShown(CategoryCount()); }))
        << ::testing::PrintToString(player);

    const auto lines = LobbyLines();
    const auto categories = App()->Data()->ContentControl().CategorizedLobbyGames();
    ASSERT_EQ(lines.size(), categories.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("Lobby (horizontal) | " + categories[i].Name() + ": ", 0), 0u)
            << lines[i];
    }
    EXPECT_EQ(lines.front(), "Lobby (horizontal) | top: Book of Vantaro, Lucky Sevens, Spin City");

    // "all" shows every game, in the cluster's order, by its catalogue title.
    std::string all = "Lobby (horizontal) | all: ";
    auto& games = App()->Data()->Games();
    for (const auto& slug : categories.back().Games()) {
        all += (all.back() == ' ' ? "" : ", ") + games.GetGame(slug)->Name();
    }
    EXPECT_EQ(lines.back(), all);

    EXPECT_TRUE(RunUntil([this] {
        return Fetched("book-of-vantaro", "thumbnail.png") &&
               Fetched("lucky-sevens", "thumbnail.png");
    })) << ::testing::PrintToString(RequestPaths());
}

TEST_F(LobbyIntegrationTest, TheGridScenarioShowsTheGridWithoutTheBlacklistedCategory) {
    sim.Scenario("grid-lobby");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    // The remote blacklist holds "highroller": one category fewer than the data has.
    ASSERT_TRUE(RunUntil([this] { return LobbyShown(CategoryCount() - 1); }))
        << ::testing::PrintToString(player);

    const auto lines = LobbyLines();
    EXPECT_EQ(lines.front(), "Lobby (grid) | top: Book of Vantaro, Lucky Sevens, Spin City");
    for (const auto& line : lines) {
        EXPECT_EQ(line.rfind("Lobby (grid) | ", 0), 0u) << line;
        EXPECT_EQ(line.find("| highroller:"), std::string::npos) << line;
    }
    EXPECT_TRUE(RunUntil([this] { return Fetched("book-of-vantaro", "artwork-256x140.jpg"); }))
        << ::testing::PrintToString(RequestPaths());
}

// The shown lobby's teaser list of that type, or null.
template <class List>
List* ShownList() {
    auto* scene = app::App::Instance()->Scenes()->FindSceneHandle("lobby/scenes/Lobby")->Scene();
    const auto lists = scene->template FindComponents<List>(false);
    return lists.empty() ? nullptr : lists.front();
}

TEST_F(LobbyIntegrationTest, TheEventsTeasersFillTheBannerAndTheStripUntilTheEventEnds) {
    // The races, the calendars and the community event have teasers of their own in the strip.
    sim.Post("/__sim/events", R"({"ended": ["slot-race-helmets", "gem-race-classic",
                                             "dbc-spring", "plus-calendar-spring",
                                             "community-spring"]})");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    const auto counts = [] {
        auto* banner = ShownList<features::lobby::RotationTeaserList>();
        auto* strip = ShownList<features::lobby::LobbyTeaserList>();
        return std::pair{banner ? banner->SortedHolders().size() : 99,
                         strip ? strip->SortedHolders().size() : 99};
    };
    EXPECT_TRUE(RunUntil([&] {
        // The strip: the remote teaser and the drop slot's.
        return counts() == std::pair<std::size_t, std::size_t>{2, 2};
    })) << counts().first
        << " " << counts().second;
    // The banner turns by itself and the player sees each page.
    EXPECT_TRUE(RunUntil([this] {
        return std::any_of(player.begin(), player.end(), [](const std::string& line) {
            return line.find("Teaser banner 2/2: ") != std::string::npos;
        });
    }));

    // The next heartbeat no longer carries the event.
    // The list of ended events replaces the last one: the races and the calendar stay ended.
    sim.Post("/__sim/events", R"({"ended": ["remote-teasers-spring", "drop-slot-spring",
                                             "slot-race-helmets", "gem-race-classic",
                                             "dbc-spring", "plus-calendar-spring",
                                             "community-spring"]})");
    App()->Session()->Reload(true);
    EXPECT_TRUE(RunUntil([&] {
        return counts() == std::pair<std::size_t, std::size_t>{0, 0};
    })) << counts().first
        << " " << counts().second;
}

TEST_F(LobbyIntegrationTest, ATapOnAShownTilePlaysItsGame) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([this] { return LobbyShown(CategoryCount()); }));
    auto* scene = App()->Scenes()->FindSceneHandle("lobby/scenes/Lobby")->Scene();
    features::lobby::GameIcons::GameIcon* tile = nullptr;
    for (auto* icon : scene->FindComponents<features::lobby::GameIcons::GameIcon>(false)) {
        if (icon->Game() && icon->Game()->Slug() == "book-of-vantaro") {
            tile = icon;
            break;
        }
    }
    ASSERT_NE(tile, nullptr);
    const auto point = platform::ui::EventSystem::ScreenPointOf(tile->GetObject());
    ASSERT_TRUE(point);
    auto& events =
        platform::engine::Object::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    events.ClickAt(*point);
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/play") == 1; }))
        << ::testing::PrintToString(RequestPaths());
}

class FirstVersionLobbyIntegrationTest : public LobbyIntegrationTest {
protected:
    void Configure(app::AppOptions& options, app::AppSceneOptions&) override {
        options.lobby = features::lobby::LobbyVersion::FirstVersion;
    }
};

TEST_F(FirstVersionLobbyIntegrationTest, TheListIsBuiltAndTheBarsLeaveWhenAGameStarts) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([this] { return LobbyShown(CategoryCount()); }));
    auto* lobby = dynamic_cast<features::lobby::LobbyScene*>(App()->Scenes()->LobbyScene());
    ASSERT_NE(lobby, nullptr) << "the content carries the first-version controller";
    ASSERT_NE(lobby->TopBar(), nullptr);
    EXPECT_TRUE(RunUntil([lobby] { return lobby->TopBar()->AnchoredPosition().y == 0; }));

    // A free-spins game goes to the play scene without a bet popup.
    App()->Data()->Games().PlayGame(App()->Data()->Games().GetGame("free-falls"));
    ASSERT_TRUE(RunUntil([] { return App()->Scenes()->IsPlaySceneActive(); }));
    EXPECT_FALSE(lobby->IsActive());
    EXPECT_FALSE(lobby->lobbyContent->ActiveSelf());
    EXPECT_EQ(lobby->TopBar()->AnchoredPosition().y, features::lobby::LobbyScene::TopBarHiddenY);
}

}  // namespace
}  // namespace lobbyintegration
