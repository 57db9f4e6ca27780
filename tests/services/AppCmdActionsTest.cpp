// The deep-link command table: each command of a link with and without its argument, the
// commands that features bind (bound, unbound, a game context active or not), the layers, the
// favourites' delayed scroll, the unknown command's warning, keys for other listeners, and the
// subscription's life.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "core/data/GamesManager.h"
#include "core/feature/AppCommands.h"
#include "core/network/requests/games/GamesRequest.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Component.h"
#include "screens/deeplinks/AppCmdActions.h"

namespace servicescenes {
namespace {

using core::app::DeepLinkManager;
using core::data::GamesManager;
using core::feature::AppCommands;
using AppCmdFeature = screens::deeplinks::AppCmdActions::Feature;

// Each service and bound command is replaced by a lambda that adds one line to calls, so a test
// can compare which action ran, with what argument and in what order. The links go through the
// real DeepLinkManager and the real command table.
class AppCmdActionsTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        GamesManager::Settings settings;
        // Games are looked up among the two slugs set below. A missing or unknown slug falls back
        // to this one, which is why start_game without an argument expects "play lucky-seven".
        settings.defaultLastPlayedGameSlug = "lucky-seven";
        GamesManager::Services gameServices;
        // Every game goes straight to the play scene.
        gameServices.isGameInCluster = [](const std::string& cluster, const std::string&) {
            return cluster == GamesManager::FreeSpinsCluster;
        };
        gameServices.goToPlayScene = [this](const std::shared_ptr<core::data::Data::Game>& game,
                                            std::int64_t,
                                            std::optional<foundation::SceneParameter> parameters) {
            // Only the presence of scene parameters is recorded, enough to tell a plain start from
            // one with a feature's context.
            calls.push_back("play " + game->Slug() + (parameters ? " with context" : ""));
        };
        games = std::make_unique<GamesManager>(settings, gameServices);
        games->SetGames(json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
            R"([{"id": "g-1", "slug": "book-of-ra", "title": "Book"},
                {"id": "g-2", "slug": "lucky-seven", "title": "Seven"}])",
            "test"));

        screens::deeplinks::AppCmdActions::Services wiring;
        // Returns the pointer held at the time of the call, so the manager is not copied or owned
        // by the wiring.
        wiring.games = [this] { return games.get(); };
        wiring.showOverlayScene = [this](const std::string& address) {
            calls.push_back("overlay " + address);
        };
        wiring.triggerOffer = [this](const std::string& slug, bool forced, const std::string& zone,
                                     const std::string& action) {
            calls.push_back("offer '" + slug + "' " + (forced ? "forced " : "") + zone + " " +
                            action);
        };
        wiring.goToLobby = [this] { calls.push_back("lobby"); };
        wiring.scrollLobbyTo = [this](const std::string& category) {
            calls.push_back("scroll " + category);
        };
        wiring.showRewardVideoInfo = [this] { calls.push_back("reward info"); };
        wiring.showSupportChat = [this] { calls.push_back("support chat"); };
        wiring.showShop = [this](const std::string& page) { calls.push_back("shop " + page); };
        wiring.openFeatureMainScene = [this](const std::string& name,
                                             const std::string& parameter) {
            // Refusing this one name plays the part of a feature that is not there. The command
            // must turn the false into a warning.
            if (name == "symbols") {
                return false;
            }
            calls.push_back("main scene " + name + " '" + parameter + "'");
            return true;
        };
        // The services are static on the feature, and the component looks at them when a command
        // runs, so a test may replace them even after this setup.
        AppCmdFeature::SetServices(std::move(wiring));
        for (const char* command : kBound) {
            // The command is captured as a pointer, which is fine because it points to a string
            // literal from kBound that lasts for the whole run.
            AppCommands::Bind(command, [this, command](const std::string& argument) {
                calls.push_back(std::string(command) + " '" + argument + "'");
            });
        }
        // This kind of binding does not run the game itself. It supplies the parameters for the
        // start, or nullopt while the feature is inactive, in which case the game is not started.
        AppCommands::BindGameContext("start_game_with_pluscalendar",
                                     [this]() -> std::optional<foundation::SceneParameter> {
                                         if (!plusCalendarActive) {
                                             return std::nullopt;
                                         }
                                         return foundation::SceneParameter("event", 1);
                                     });

        // The component exists from here but does not listen yet. Tests call Initialise when they
        // want links to reach it.
        feature = &Object::Create("appcmd", root).AddComponent<AppCmdFeature>();
        feature->featureName = "appcmd";
        DeepLinkManager::Activate();
    }
    void TearDown() override {
        // Bindings are static and their handlers capture this fixture, so each one is removed by
        // name before the fixture is destroyed.
        for (const char* command : kBound) {
            AppCommands::Unbind(command);
        }
        AppCommands::Unbind("start_game_with_pluscalendar");
        AppCmdFeature::SetServices({});
        ServiceScenesTest::TearDown();
    }
    // Starts the feature's asynchronous startup and runs the loop until the task completes or the
    // limit of 1 is reached. A failed assertion here ends only this helper, not the test that
    // called it.
    void Initialise() {
        auto task = feature->InitializeOnStartUpAsync();
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    }
    // Sends a whole link, so splitting the query into keys and values is covered too. The two
    // frames let the command run before the caller checks calls.
    void Link(const std::string& query) {
        DeepLinkManager::OnDeepLinkActivated("casino://open?" + query);
        loop.RunFrames(2);
    }

    // The commands the test binds as their features would.
    static constexpr const char* kBound[] = {"coupon", "open_clubs", "open_myrudevav"};

    std::unique_ptr<GamesManager> games;
    // Read by the binding each time the command runs, so a test can switch the feature on between
    // two links.
    bool plusCalendarActive = false;
    // The component belongs to its scene object. Tests that destroy it must not use this pointer
    // afterwards.
    AppCmdFeature* feature = nullptr;
    std::vector<std::string> calls;
};

// Rows with an empty list are commands that do nothing on purpose, so they must stay silent as
// well. A command that does nothing because its feature is absent would warn, and belongs in the
// next test.
TEST_F(AppCmdActionsTest, EachCommandOfALinkRunsWithItsArgument) {
    struct Case {
        const char* query;
        std::vector<std::string> calls;
    };
    // The order of the two keys must not matter, as the first two rows show. The argument can also
    // redirect: open_shop with "coupon" runs the bound coupon command instead of the shop, giving
    // "coupon 'coupon'". For open-layer it is mapped to a main scene name, so "premiumshop" opens
    // trophy-shop and "magicbonus" opens magic-wheel.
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
        {"app_cmd=coupon&app_cmd_param=SPRING", {"coupon 'SPRING'"}},
        {"app_cmd=open_shop&app_cmd_param=coupon", {"coupon 'coupon'"}},
        {"app_cmd=open_shop&app_cmd_param=chips", {"shop chips"}},
        {"app_cmd=open_shop", {"shop "}},
        {"app_cmd=open_clubs", {"open_clubs ''"}},
        {"app_cmd=open_myrudevav&app_cmd_param=x", {"open_myrudevav 'x'"}},
        {"app_cmd=watch_video", {"reward info"}},
        {"app_cmd=show_support_chat", {"support chat"}},
        {"app_cmd=start_game_with_pluscalendar&app_cmd_param=book-of-ra", {}},
        {"app_cmd=open-layer&app_cmd_param=piggy-bank", {"main scene piggybank ''"}},
        {"app_cmd=open-layer&app_cmd_param=premiumshop", {"main scene trophy-shop ''"}},
        {"app_cmd=open-layer&app_cmd_param=magicbonus", {"main scene magic-wheel ''"}},
        {"app_cmd=open-layer&app_cmd_param=voucher", {}},
        {"app_cmd=open-layer&app_cmd_param=event-penthouse-party-active", {}},
        {"app_cmd=open-layer", {}},
    };
    Initialise();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        calls.clear();
        // Drops the lines of the rows before, so a warning is blamed on the link that caused it.
        log.Take();
        Link(c.query);
        EXPECT_EQ(calls, c.calls);
        // Looks for the common start of the warnings, so this catches an unknown command as well
        // as an unavailable feature.
        EXPECT_FALSE(HasLine(LogLevel::Warning, "App Cmd"));
    }
}

// The first three commands have no binding in this fixture, and the last is refused by
// openFeatureMainScene, which returns false for "symbols". Both routes must end in the same form
// of warning, naming the command and the feature.
TEST_F(AppCmdActionsTest, ACommandWhoseFeatureIsMissingWarnsAndDoesNothing) {
    struct Case {
        const char* query;
        const char* warning;
    };
    const Case cases[] = {
        {"app_cmd=open_league", "App Cmd open_league: league is not available"},
        {"app_cmd=open_collection&app_cmd_param=book-1",
         "App Cmd open_collection: card collection is not available"},
        {"app_cmd=start_game_with_journey&app_cmd_param=book-of-ra",
         "App Cmd start_game_with_journey: journey is not available"},
        {"app_cmd=open-layer&app_cmd_param=symbols",
         "App Cmd open-layer: symbols is not available"},
    };
    Initialise();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        log.Take();
        Link(c.query);
        // calls is not cleared between rows, so an action from an earlier link would make this
        // fail too.
        EXPECT_TRUE(calls.empty());
        // Exactly one line is expected, so a link must not be handled or reported twice.
        EXPECT_EQ(CountLines(c.warning), 1u);
    }
}

// While the feature is inactive its command drops the start altogether and does not fall back to a
// plain game. Once active, an unknown slug still falls back to the default game and keeps the
// context, giving "play lucky-seven with context".
TEST_F(AppCmdActionsTest, AGameWithAFeatureContextStartsOnlyWhileTheFeatureIsActive) {
    Initialise();
    Link("app_cmd=start_game_with_pluscalendar&app_cmd_param=book-of-ra");
    EXPECT_TRUE(calls.empty());
    plusCalendarActive = true;
    Link("app_cmd=start_game_with_pluscalendar&app_cmd_param=book-of-ra");
    Link("app_cmd=start_game_with_pluscalendar&app_cmd_param=no-such-game");
    EXPECT_EQ(calls, (std::vector<std::string>{"play book-of-ra with context",
                                               "play lucky-seven with context"}));
}

TEST_F(AppCmdActionsTest, FavoritesScrollOneSecondAfterTheLobby) {
    Initialise();
    Link("app_cmd=show_favorites");
    EXPECT_EQ(calls, std::vector<std::string>{"lobby"});
    // The two checks bracket the delay of one second: after 0.9 and the link's two frames the
    // scroll must still be pending, and 0.2 more takes the clock past it.
    loop.RunFor(0.9);
    EXPECT_EQ(calls, std::vector<std::string>{"lobby"});
    loop.RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"lobby", "scroll favorite"}));
    // Destroyed while waiting: no scroll.
    Link("app_cmd=show_favorites");
    // Destroying the component during the wait must cancel the scroll. The loop then runs for 2,
    // twice the delay, so a leftover timer would have fired, yet only the second "lobby" is added.
    platform::engine::Component::Destroy(*feature);
    loop.RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"lobby", "scroll favorite", "lobby"}));
}

TEST_F(AppCmdActionsTest, AnUnknownCommandWarnsOnceAndDoesNothing) {
    Initialise();
    Link("app_cmd=open_secret_menu&app_cmd_param=1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(CountLines("App Cmd not defined (open_secret_menu) not defined, binding to default "
                         "action"),
              1u);
    // Addresses are compared, not behaviour: an unknown name yields the very same table entry as
    // no_action, so callers get a usable reference for any name.
    EXPECT_EQ(&feature->GetAction("also-unknown"), &feature->GetAction("no_action"));
}

// Initialise is not called here, so the table must be filled before startup. The whole list is
// compared, so adding, removing or moving a command means changing this list as well.
TEST_F(AppCmdActionsTest, TheTableHoldsTheCommandsInOrder) {
    EXPECT_EQ(feature->CommandNames(), (std::vector<std::string>{"no_action",
                                                                 "start_game",
                                                                 "start_game_with_journey",
                                                                 "start_game_with_pluscalendar",
                                                                 "open_pluscalendarinfo",
                                                                 "open_booster_shop",
                                                                 "show_favorites",
                                                                 "open_myrudevav",
                                                                 "open_myrudevav_all",
                                                                 "coupon",
                                                                 "register",
                                                                 "open_fortunachest",
                                                                 "open_collection",
                                                                 "open_clubs",
                                                                 "collect_magicbonus",
                                                                 "open_league",
                                                                 "open_premiumshop",
                                                                 "watch_video",
                                                                 "trigger_offer",
                                                                 "show_support_chat",
                                                                 "open_shop",
                                                                 "action",
                                                                 "open-layer"}));
}

TEST_F(AppCmdActionsTest, ItListensFromItsInitialisationUntilItIsDestroyed) {
    Link("app_cmd=register");
    // A link that arrives before startup is dropped, not queued. The count of 1 after the next
    // link confirms it, since a replayed link would make it 2.
    EXPECT_TRUE(calls.empty());
    Initialise();
    Link("app_cmd=register");
    EXPECT_EQ(calls.size(), 1u);
    platform::engine::Component::Destroy(*feature);
    // Lets the destruction take effect before the next link, which must then add nothing.
    loop.RunFrames(2);
    Link("app_cmd=register");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AppCmdActionsTest, MissingServicesWarnInsteadOfRunning) {
    // Replaces the wiring from setup with empty services. The final check that calls is empty
    // shows that none of the old lambdas was kept.
    AppCmdFeature::SetServices({});
    Initialise();
    // Key and value are handed straight to the feature, bypassing the link parser. No argument is
    // sent, so the warning comes from the absent service and not from the argument.
    feature->OnDeepLinkActivated("app_cmd", "trigger_offer");
    EXPECT_TRUE(HasLine(LogLevel::Warning, "App Cmd trigger_offer: no offer manager"));
    // Without a data manager there is no catalogue.
    feature->OnDeepLinkActivated("app_cmd", "start_game");
    EXPECT_TRUE(HasLine(LogLevel::Warning, "App Cmd start_game: no game catalogue"));
    // The running scene manager loads the layer (this build has no such content).
    feature->OnDeepLinkActivated("app_cmd", "register");
    // Without the overlay service this command falls back to the scene manager instead of warning.
    // Only the start of the loading is checked, as the layer itself cannot open here.
    EXPECT_TRUE(HasLine(LogLevel::Log, "Start loading Overlay Scene 'singlesignonlayer/SSOLayer'"));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace servicescenes
