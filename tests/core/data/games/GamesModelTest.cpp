/*
 * Checks the wiring that GamesModel::Create adds between the catalogue, the lobby clusters, the
 * remote configuration and the user's level. The fixture's own `freeSpins` and `blockedPublishers`
 * stay empty, so a start that skips its session can only have been told so by the real clusters or
 * settings. The base class's separate catalogue is not used; the tests work on `model.games`.
 */
#include "GamesFixture.h"
#include "core/data/DataFixture.h"
#include "core/data/GamesModel.h"

namespace gamestest {
namespace {

using core::data::ContentControlManager;
using core::data::GamesModel;

class GamesModelTest : public GamesTest {
protected:
    GamesModelTest() {
        auto& data = app.Load();
        // "studio" is the publisher Entry gives by default, so "book" has its bet layer blocked.
        // "seven" repeats the key with "other", and the tests rely on that later value winning.
        data.RemoteConfig().SetRemoteConfig(
            1, json::Value::Parse(R"({"block-bet-layer": {"studio": true},
                                      "cluster_sorting": {"late": 1}})"));
        ContentControlManager::Services lobby;
        // A level change reloads the clusters only while the lobby is shown, so the reload test
        // needs true here.
        lobby.isLobbySceneActive = [] { return true; };
        model = GamesModel::Create(data, {}, Services(), std::move(lobby));
        model.games->SetGames(json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
            "[" + Entry("book") + "," + Entry("seven", R"("publisher": "other")") + "]"));
    }

    // Declared before `model`, so the data the model was created with is destroyed after it.
    datatest::DataApp app{loop};
    GamesModel model;
};

// "seven" is started twice with nothing changed but its cluster: in "freespins" it goes straight
// to the play scene, in "top" it asks for a session. The last request also shows that the two
// earlier starts released the start lock.
TEST_F(GamesModelTest, PlayFlowAsksTheClustersAndTheRemoteSettings) {
    model.games->Play("book");
    EXPECT_EQ(PlayRequests(), 0u) << "the publisher's bet layer is blocked remotely";
    ASSERT_EQ(opened.size(), 1u);

    model.contentControl->SetClusters(core::network::LobbyClusters{{"freespins", {"seven"}}});
    model.games->Play("seven");
    EXPECT_EQ(PlayRequests(), 0u) << "a free-spins game";
    EXPECT_EQ(opened.size(), 2u);
    model.contentControl->SetClusters(core::network::LobbyClusters{{"top", {"seven"}}});
    model.games->Play("seven");
    EXPECT_EQ(PlayRequests(), 1u);
}

TEST_F(GamesModelTest, CategoriesTakeTheRemotePositionsAndLevelChangesReload) {
    auto task = model.contentControl->InitializeAsync();
    AnswerJson(R"({"status": 200, "lobbyClusters": {"top": ["book"], "late": ["seven"]}})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    task.Result();
    const auto categories = model.contentControl->CategorizedLobbyGames();
    ASSERT_EQ(categories.size(), 2u);
    // The answer lists "top" first, so "late" can lead only through its configured position 1.
    EXPECT_EQ(categories[0].Name(), "late");

    // Taken after the first load, so the difference of one is the reload caused by the level
    // change alone.
    const auto before = sent.size();
    app.data->User().SetLevel(7);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().url, "https://api.test.invalid/games/lobbyClusters");
}

}  // namespace
}  // namespace gamestest
