/*
 * Tests how ContentControlManager turns loaded clusters into ordered lobby categories, and when it
 * loads them again. Most tests hand the clusters over directly and then ask for categories, which
 * combine the cluster data with stored favourites, placements, remote positions and configured
 * event types. The start-up and level tests go through InitializeAsync and answer its request
 * instead. Inputs live in fixture fields that the service hooks read on demand, so a test can
 * change one and ask again without reloading.
 */
#include "GamesFixture.h"
#include "core/data/ContentControlManager.h"

namespace gamestest {
namespace {

using core::data::ClusterSortPosition;
using core::data::ContentControlManager;
using core::data::GamesCategory;

class LobbyClustersTest : public GamesTest {
protected:
    // The manager gets a reference to the catalogue and does not own it, so `games` must not be
    // remade with Make while `clusters` is in use.
    LobbyClustersTest() {
        Catalogue({Entry("a"), Entry("b"), Entry("c"), Entry("d"), Entry("e")});
        clusters = std::make_unique<ContentControlManager>(platform::engine::Ref(*games),
                                                           ClusterServices());
    }

    ContentControlManager::Services ClusterServices() {
        ContentControlManager::Services s;
        s.lobbyGameCategories = [this] { return placements; };
        s.clusterSortIndex = [this](const std::string& name) {
            auto it = remoteSorting.find(name);
            // -1 tells the manager that there is no remote position, so it falls back to the
            // placement's own or to the default.
            return it == remoteSorting.end() ? -1 : it->second;
        };
        s.configuredEventTypes = [this] { return eventTypes; };
        s.isLobbySceneActive = [this] { return lobbyActive; };
        // Hands the manager a scoped subscription; its handler leaves the event when the manager
        // drops it.
        s.subscribeLevelChanged = [this](std::function<void()> handler) {
            return levelChanged.SubscribeScoped(std::move(handler));
        };
        return s;
    }

    // Sets the clusters without a request, so `sent` stays empty and the level subscription of
    // InitializeAsync is not made.
    void Load(const std::string& clustersJson) {
        clusters->SetClusters(json::Parse<core::network::LobbyClusters>(clustersJson, "test"));
    }

    static std::vector<std::string> Names(const std::vector<GamesCategory>& categories) {
        std::vector<std::string> names;
        for (const auto& category : categories) {
            names.push_back(category.Name());
        }
        return names;
    }

    std::unique_ptr<ContentControlManager> clusters;
    std::vector<ClusterSortPosition> placements;
    std::map<std::string, std::int32_t> remoteSorting;
    std::vector<std::string> eventTypes;
    bool lobbyActive = false;
    platform::engine::Event<> levelChanged;
};

// The stored favourite "e" replaces the answer's "c", and the category leads although the answer
// lists it second. "flash" is missing because `eventTypes` is empty. The favourites are stored
// after the catalogue is loaded, so they must be read later than that.
TEST_F(LobbyClustersTest, FavouritesTakeThePlaceOfTheFavoriteClusterAndFlashNeedsItsEvent) {
    Load(R"({"top": ["a", "b"], "favorite": ["c"], "flash": ["d"]})");
    settings.SetString(std::string(GamesManager::PlayedGamesFavoritesKey), R"(["e"])");
    const auto categories = clusters->CategorizedLobbyGames();
    ASSERT_EQ(Names(categories), (std::vector<std::string>{"favorite", "top"}));
    EXPECT_EQ(categories[0].Games(), (std::vector<std::string>{"e"}));
    EXPECT_FALSE(categories[0].CustomPrefabAddress().has_value());
    EXPECT_EQ(categories[1].Games(), (std::vector<std::string>{"a", "b"}));
}

// The "favorite" cluster's own games are no substitute for missing favourites: the whole category
// goes, as does a cluster without games.
TEST_F(LobbyClustersTest, WithoutFavouritesOnlyTheOrdinaryClustersShow) {
    Load(R"({"top": ["a", "b"], "favorite": ["c"], "flash": ["d"], "empty": []})");
    EXPECT_EQ(Names(clusters->CategorizedLobbyGames()), (std::vector<std::string>{"top"}));
}

// The flash cluster depends on the event type "mega-flash-win", not on its own name, while
// "mega-rudevav" matches the type of the same name. The clusters are loaded once, so the second
// result shows that the types are asked for again.
TEST_F(LobbyClustersTest, EventClustersShowWhileTheirEventIsConfigured) {
    Load(R"({"flash": ["d"], "mega-rudevav": ["a"], "top": ["b"]})");
    eventTypes = {"mega-flash-win"};
    EXPECT_EQ(Names(clusters->CategorizedLobbyGames()), (std::vector<std::string>{"flash", "top"}));
    eventTypes = {"mega-rudevav"};
    EXPECT_EQ(Names(clusters->CategorizedLobbyGames()),
              (std::vector<std::string>{"mega-rudevav", "top"}));
}

TEST_F(LobbyClustersTest, PlacementsAndRemotePositionsOrderTheCategories) {
    Load(R"({"late": ["a"], "new": ["b"], "second": ["c"], "vip": ["d"], "plain": ["e"]})");
    // The fields are name, position, high-roller flag and prefab address. By its placement "new"
    // would come first with 1, but the remote 5 wins and puts it behind "second" with 2. "late"
    // and "plain" have neither and tie at 999. "vip" has the flag set, so the normal lobby leaves
    // it out, and its 0 puts it first in the high-roller lobby.
    placements = {{"new", 1, false, "lobby/prefabs/NewGames"},
                  {"second", 2, false, ""},
                  {"vip", 0, true, "lobby/prefabs/Vip"}};
    remoteSorting = {{"new", 5}};
    const auto normal = clusters->CategorizedLobbyGames();
    EXPECT_EQ(Names(normal), (std::vector<std::string>{"second", "new", "late", "plain"}))
        << "new sorts at its remote 5, after second at 2; the default 999 keeps answer order";
    EXPECT_EQ(normal[1].CustomPrefabAddress(),
              std::optional<std::string>("lobby/prefabs/NewGames"));
    EXPECT_FALSE(normal[0].CustomPrefabAddress().has_value()) << "an empty address is none";

    EXPECT_EQ(Names(clusters->GetCategorizedGames(true)),
              (std::vector<std::string>{"vip", "second", "new", "late", "plain"}))
        << "the high-roller lobby shows its placement";
}

// Exactly one of these reads may log the line, so the count of 1 also covers the calls before
// CategorizedLobbyGames.
TEST_F(LobbyClustersTest, NothingLoadedReadsEmptyWithItsLogLines) {
    EXPECT_FALSE(clusters->IsGameInCluster("freespins", "a"));
    EXPECT_TRUE(clusters->ClusterData().empty());
    EXPECT_TRUE(clusters->GetClusterNameList().empty());
    EXPECT_FALSE(clusters->GetGameSlugsFromCluster("top").has_value());
    EXPECT_TRUE(clusters->CategorizedLobbyGames().empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GetCategorizedGames - _clusterData is null"),
              1);
    clusters->SetClusters(std::nullopt);
    EXPECT_FALSE(clusters->HasClusterData());
}

// An unknown cluster and a game outside a known cluster both read as false, but the slug lookup
// tells them apart: no value means that the cluster does not exist. Slugs keep the order of the
// answer.
TEST_F(LobbyClustersTest, MembershipAndSlugsByCluster) {
    Load(R"({"freespins": ["a", "c"], "all": ["a", "b", "c"]})");
    EXPECT_TRUE(clusters->IsGameInCluster("freespins", "c"));
    EXPECT_FALSE(clusters->IsGameInCluster("freespins", "b"));
    EXPECT_FALSE(clusters->IsGameInCluster("unknown", "a"));
    EXPECT_FALSE(clusters->GetGameSlugsFromCluster("unknown").has_value());
    EXPECT_EQ(clusters->GetGameSlugsFromCluster("all"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LobbyClustersTest, StartUpFailsWithoutClustersAndSubscribesNothing) {
    auto task = clusters->InitializeAsync();
    AnswerJson(R"({"status": 500, "errors": [{"code": 1, "message": "down"}]})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    EXPECT_THROW(
        {
            try {
                task.Result();
            } catch (const std::runtime_error& e) {
                // The message is checked here and the exception thrown on, because EXPECT_THROW
                // must still see it to check the type.
                EXPECT_STREQ(e.what(), "ClusterData not loaded!");
                throw;
            }
        },
        std::runtime_error);
    // The subscription comes after a successful load. A handler left behind here would send
    // requests for a manager whose start-up failed.
    EXPECT_TRUE(levelChanged.Empty());
}

// The request count runs 1 after start-up, still 1 after a level change outside the lobby, and 2
// after one inside it. The ignored change is not made up for later, or the second raise would give
// 3.
TEST_F(LobbyClustersTest, LevelChangeReloadsOnlyWhileTheLobbyIsShown) {
    auto task = clusters->InitializeAsync();
    AnswerJson(R"({"status": 200, "lobbyClusters": {"top": ["a"]}})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    task.Result();
    EXPECT_TRUE(clusters->IsGameInCluster("top", "a"));
    ASSERT_EQ(sent.size(), 1u);

    levelChanged.Raise();
    EXPECT_EQ(sent.size(), 1u) << "the lobby is not shown";
    lobbyActive = true;
    levelChanged.Raise();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url, "https://api.test.invalid/games/lobbyClusters");
    AnswerJson(R"({"status": 200, "lobbyClusters": {"top": ["b"]}})");
    // The answer is processed by continuations on the loop, so frames must run before the new
    // clusters can be read.
    loop.RunFrames(2);
    EXPECT_TRUE(clusters->IsGameInCluster("top", "b"));

    // If the handler outlived the manager, this raise would call into a destroyed object.
    clusters.reset();
    levelChanged.Raise();
    EXPECT_EQ(sent.size(), 2u) << "the subscription ends with the manager";
}

// The prefab address does not count: the first comparison is true although only one side has "x".
// Name, order and length do count.
TEST(GamesCategoryTest, ContentsEqualNeedsTheSameNameAndOrder) {
    const GamesCategory top("top", {"a", "b"});
    EXPECT_TRUE(top.ContentsEqual(GamesCategory("top", {"a", "b"}, "x")));
    EXPECT_FALSE(top.ContentsEqual(GamesCategory("top", {"b", "a"})));
    EXPECT_FALSE(top.ContentsEqual(GamesCategory("new", {"a", "b"})));
    EXPECT_FALSE(top.ContentsEqual(GamesCategory("top", {"a"})));
}

TEST(GamesCategoryTest, CopiesShareTheSlugsAndCompareLikeTheOriginal) {
    const GamesCategory all("all", {"a", "b", "c"}, "lobby/prefabs/all");
    const GamesCategory copy = all;  // NOLINT(performance-unnecessary-copy-initialization)
    // Equal addresses mean that both objects return the same vector, which a comparison of
    // contents could not show.
    EXPECT_EQ(&copy.Games(), &all.Games()) << "a tile's copy must not duplicate the list";
    EXPECT_EQ(copy.Games(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(copy.Name(), "all");
    EXPECT_EQ(copy.CustomPrefabAddress(), std::optional<std::string>("lobby/prefabs/all"));
    EXPECT_TRUE(copy.ContentsEqual(all));
    EXPECT_FALSE(copy.ContentsEqual(GamesCategory("all", {"a", "b"})));
}

}  // namespace
}  // namespace gamestest
