// The deep-link command table: each command of a link with and without its argument, the
// unknown command's warning, keys for other listeners, and the subscription's life.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "core/data/GamesManager.h"
#include "core/network/requests/games/GamesRequest.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Component.h"
#include "screens/deeplinks/AppCmdActions.h"

namespace servicescenes {
namespace {

using core::app::DeepLinkManager;
using core::data::GamesManager;
using screens::deeplinks::AppCmdActions::Feature;

class AppCmdActionsTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        GamesManager::Settings settings;
        settings.defaultLastPlayedGameSlug = "lucky-seven";
        GamesManager::Services gameServices;
        // Every game goes straight to the play scene.
        gameServices.isGameInCluster = [](const std::string& cluster, const std::string&) {
            return cluster == GamesManager::FreeSpinsCluster;
        };
        gameServices.goToPlayScene = [this](const std::shared_ptr<core::data::Data::Game>& game,
                                            std::int64_t,
                                            std::optional<foundation::SceneParameter>) {
            calls.push_back("play " + game->Slug());
        };
        games = std::make_unique<GamesManager>(settings, gameServices);
        games->SetGames(json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
            R"([{"id": "g-1", "slug": "book-of-ra", "title": "Book"},
                {"id": "g-2", "slug": "lucky-seven", "title": "Seven"}])",
            "test"));

        screens::deeplinks::AppCmdActions::Services wiring;
        wiring.games = [this] { return games.get(); };
        wiring.showOverlayScene = [this](const std::string& address) {
            calls.push_back("overlay " + address);
        };
        wiring.triggerOffer = [this](const std::string& slug, bool forced, const std::string& zone,
                                     const std::string& action) {
            calls.push_back("offer '" + slug + "' " + (forced ? "forced " : "") + zone + " " +
                            action);
        };
        Feature::SetServices(std::move(wiring));

        feature = &Object::Create("appcmd", root).AddComponent<Feature>();
        feature->featureName = "appcmd";
        DeepLinkManager::Activate();
    }
    void TearDown() override {
        Feature::SetServices({});
        ServiceScenesTest::TearDown();
    }
    void Initialise() {
        auto task = feature->InitializeOnStartUpAsync();
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    }
    void Link(const std::string& query) {
        DeepLinkManager::OnDeepLinkActivated("casino://open?" + query);
        loop.RunFrames(2);
    }

    std::unique_ptr<GamesManager> games;
    Feature* feature = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AppCmdActionsTest, EachCommandOfALinkRunsWithItsArgument) {
    struct Case {
        const char* query;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"app_cmd=start_game&app_cmd_param=book-of-ra", {"play book-of-ra"}},
        {"app_cmd_param=book-of-ra&app_cmd=start_game", {"play book-of-ra"}},
        {"app_cmd=start_game&app_cmd_param=no-such-game", {"play lucky-seven"}},
        {"app_cmd=start_game", {"play lucky-seven"}},
        {"app_cmd=register", {"overlay singlesignonlayer/SSOLayer"}},
        {"app_cmd=register&app_cmd_param=ignored", {"overlay singlesignonlayer/SSOLayer"}},
        {"app_cmd=trigger_offer&app_cmd_param=spring-sale", {"offer 'spring-sale' teaser click"}},
        {"app_cmd=trigger_offer", {"offer '' teaser click"}},
        {"app_cmd=action&app_cmd_param=x", {}},
        {"app_cmd=no_action", {}},
        {"dl=abc&other=1", {}},
    };
    Initialise();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        calls.clear();
        log.Take();
        Link(c.query);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(HasLine(LogLevel::Warning, "App Cmd"));
    }
}

TEST_F(AppCmdActionsTest, AnUnknownCommandWarnsOnceAndDoesNothing) {
    Initialise();
    Link("app_cmd=open_secret_menu&app_cmd_param=1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(CountLines("App Cmd not defined (open_secret_menu) not defined, binding to default "
                         "action"),
              1u);
    EXPECT_EQ(&feature->GetAction("also-unknown"), &feature->GetAction("no_action"));
}

TEST_F(AppCmdActionsTest, TheTableHoldsTheCommandsInOrder) {
    EXPECT_EQ(feature->CommandNames(),
              (std::vector<std::string>{"no_action", "start_game", "register", "trigger_offer",
                                        "action", "collect_magicbonus", "open_booster_shop",
                                        "open_premiumshop", "open_clubs", "open-layer"}));
}

TEST_F(AppCmdActionsTest, ItListensFromItsInitialisationUntilItIsDestroyed) {
    Link("app_cmd=register");
    EXPECT_TRUE(calls.empty());
    Initialise();
    Link("app_cmd=register");
    EXPECT_EQ(calls.size(), 1u);
    platform::engine::Component::Destroy(*feature);
    loop.RunFrames(2);
    Link("app_cmd=register");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AppCmdActionsTest, MissingServicesWarnInsteadOfRunning) {
    Feature::SetServices({});
    Initialise();
    feature->OnDeepLinkActivated("app_cmd", "trigger_offer");
    EXPECT_TRUE(HasLine(LogLevel::Warning, "App Cmd trigger_offer: no offer manager"));
    // Without a data manager there is no catalogue.
    feature->OnDeepLinkActivated("app_cmd", "start_game");
    EXPECT_TRUE(HasLine(LogLevel::Warning, "App Cmd start_game: no game catalogue"));
    // The running scene manager loads the layer (this build has no such content).
    feature->OnDeepLinkActivated("app_cmd", "register");
    EXPECT_TRUE(HasLine(LogLevel::Log, "Start loading Overlay Scene 'singlesignonlayer/SSOLayer'"));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace servicescenes
