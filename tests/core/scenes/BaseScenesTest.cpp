// The base scenes: loading the lobby and the play scene at the end of start-up (the loading
// screen goes a second after the lobby shows; a base scene that cannot show fails the load),
// the switch between lobby and play with its parameters, events, transition view, cluster
// reload and delayed offer trigger, the high rollers' play scene, unloading everything, and
// the compiled-in base scenes.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "content/SceneSkeleton.h"
#include "core/data/Game.h"
#include "core/scenes/BaseSceneController.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/IPlayScene.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/GridGameListContent.h"
#include "features/lobby/lobby/LobbySceneContent.h"
#include "features/lobby/play/PlaySceneContent.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/content/BuiltInContent.h"
#include "ui/BaseSceneTransition.h"

namespace scenestest {
namespace {

using core::scenes::BaseSceneController;
using core::scenes::IBaseSceneTransition;
using platform::engine::LogLevel;
using GamePtr = std::shared_ptr<core::data::Data::Game>;

// Scene handles are looked up by these mixed-case addresses, whereas the test content is listed
// under their lower-cased form; see UseBaseScenes.
const std::string LobbyPath(ScenesManager::LobbySceneAddress);
const std::string PlayPath(ScenesManager::PlaySceneAddress);
const std::string HighrollerPath(ScenesManager::HighrollerPlaySceneAddress);
// Count compares whole log texts, so these two must match the logged warnings to the letter.
const std::string LobbyMissing =
    "LobbyScene is not available if app is not started from main scene!";
const std::string PlayMissing = "PlayScene is not available if app is not started from main scene!";

// A transition view that records what it is asked to do; Loaded is raised by the test.
class FakeTransition : public platform::engine::Component, public IBaseSceneTransition {
public:
    std::vector<std::string> calls;

    void LoadRemoteAssets(const std::string& gameSlug) override {
        calls.push_back("load " + gameSlug);
    }
    void ShowBackground() override { calls.push_back("show background"); }
    void HideBackground() override { calls.push_back("hide background"); }
    void ShowGameIcon() override { calls.push_back("show icon"); }
    void HideGameIcon() override { calls.push_back("hide icon"); }
    // Switching the object off as well lets a test see from ActiveSelf whether the view was reset
    // or brought back since.
    void Reset() override {
        calls.push_back("reset");
        GetObject().SetActive(false);
    }
    Object& ViewObject() override { return GetObject(); }
};

// A lobby that only shows and hides: the manager's side of the switch, without a game list.
class PlainLobby : public BaseSceneController, public core::scenes::ILobbyScene {
public:
    PlainLobby() : BaseSceneController("Lobby") {}
    void RebuildGameList() override {}
    void ScrollToCategory(const std::string&) override {}
};

// A play scene that only shows and hides, and keeps the game and bet of its last activation.
class PlainPlay : public BaseSceneController, public core::scenes::IPlayScene {
public:
    PlainPlay() : BaseSceneController("Play") {}
    GamePtr Game() const override { return _game; }
    std::int64_t UserDefinedBet() const { return _bet; }
    void ShowGameTeaser(core::feature::BaseTeaserable&) override {}

protected:
    // The bet is read as a 64-bit integer, which is why the tests store it as std::int64_t and not
    // as a plain int literal.
    void OnActivated(const foundation::SceneParameter& parameter) override {
        foundation::ExtensionMethods::TryGetValueAs(parameter, "game", _game);
        foundation::ExtensionMethods::TryGetValueAs(parameter, "userDefinedBet", _bet);
    }

private:
    GamePtr _game;
    std::int64_t _bet = 0;
};

// Only the slug is filled in; the tests tell games apart by pointer or by this slug.
GamePtr MakeGame(const std::string& slug) {
    core::data::Data::Game::Entry entry;
    entry.Slug = slug;
    return std::make_shared<core::data::Data::Game>(entry, true, nullptr);
}

// How the test content builds one base-scene address.
enum class Kind { Lobby, Play, NotABaseScene, BrokenBuilder, Missing };

// Fixture for tests that run the real manager against small stand-alone scenes. SetUp registers
// the scene builders and hooks the services, UseBaseScenes lists the content and starts the
// manager, and LoadBaseScenes brings up lobby and play. A test picks its own content by calling
// UseBaseScenes with other kinds, so SetUp does not start anything itself.
class BaseScenesTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        platform::engine::SceneRegistry::Register(
            "tests/basescenes/lobby", [](Scene& scene) { BuildBase<PlainLobby>(scene); });
        platform::engine::SceneRegistry::Register(
            "tests/basescenes/play", [](Scene& scene) { BuildBase<PlainPlay>(scene); });
        // This root carries a TestScene instead of a base-scene controller, so the scene loads but
        // cannot serve as lobby or play scene.
        platform::engine::SceneRegistry::Register("tests/basescenes/other", [](Scene& scene) {
            content::MakeSceneSkeleton(scene, "Other").root->AddComponent<TestScene>();
        });
        platform::engine::SceneRegistry::Register(
            "tests/loading", [](Scene& scene) { scene.CreateObject("LoadingScreen"); });
        // Starts from the services already in place and replaces three of them, so whatever else
        // the parent fixture set up stays in force. The lambdas capture the fixture, so a test can
        // flip highroller later without setting the services again.
        auto services = ScenesManager::Services();
        services.isHighroller = [this] { return highroller; };
        services.reloadClusters = [this] { ++clusterReloads; };
        services.triggerOffer = [this](bool force, const std::string& zone,
                                       const std::string& action) {
            // Folds the three arguments into one comparable string: force with zone lobby and
            // action open becomes "forced lobby/open".
            offers.push_back((force ? "forced " : "") + zone + "/" + action);
        };
        ScenesManager::SetServices(std::move(services));
        manager->PlaySceneActivated.Subscribe([this] { ++playActivations; });
        manager->LobbySceneActivated.Subscribe([this] { ++lobbyActivations; });
        foundation::Log::Breadcrumb("test start");
    }
    void TearDown() override {
        // These names live in a registry shared beyond this fixture object, so they are taken out
        // again before the parent fixture is torn down.
        for (const char* builder : {"tests/basescenes/lobby", "tests/basescenes/play",
                                    "tests/basescenes/other", "tests/loading"}) {
            platform::engine::SceneRegistry::Unregister(builder);
        }
        ScenesTest::TearDown();
    }

    // Builds canvas, container and view in the nesting that a switch relies on: the view sits
    // under transitionContainer, and a handover moves it below the other scene's container. The
    // view starts switched off, so a test that finds it active knows the manager did that.
    template <class Controller>
    static void BuildBase(Scene& scene) {
        auto skeleton = content::MakeSceneSkeleton(scene, "Base");
        auto& controller = skeleton.root->AddComponent<Controller>();
        Object& container = Object::Create("TransitionContainer", skeleton.canvas);
        controller.transitionContainer = &container;
        Object& view = Object::Create("Transition", &container);
        controller.SetTransition(&view.AddComponent<FakeTransition>());
        view.SetActive(false);
    }

    // Lists the three base-scene addresses (lower-cased, as the asset layer looks them up).
    void UseBaseScenes(Kind lobby = Kind::Lobby, Kind play = Kind::Play,
                       Kind highrollerPlay = Kind::Play,
                       std::vector<assettest::Entry> entries = {}) {
        // A Missing scene gets no entry at all, which is why the builder map has no key for it;
        // at() would throw. BrokenBuilder is listed, but under a builder name that is not
        // registered, so its load starts and then fails.
        const auto add = [&](const std::string& address, Kind build) {
            static const std::map<Kind, std::string> builders = {
                {Kind::Lobby, "tests/basescenes/lobby"},
                {Kind::Play, "tests/basescenes/play"},
                {Kind::NotABaseScene, "tests/basescenes/other"},
                {Kind::BrokenBuilder, "tests/basescenes/unregistered"}};
            if (build != Kind::Missing) {
                std::string lower = address;
                std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
                entries.push_back({lower, "Scene", builders.at(build), {"skin"}});
            }
        };
        add(LobbyPath, lobby);
        add(PlayPath, play);
        add(HighrollerPath, highrollerPlay);
        // The content has to be in place before Start. Taking the log afterwards discards the
        // start-up lines, so later counts cover only what the test itself causes.
        UseContent(entries);
        Start();
        log.Take();
    }

    // Runs LoadBaseScenes to its end; false when it did not complete in time.
    bool LoadBaseScenes() {
        auto task = manager->LoadBaseScenes();
        // The fault check matters because a failed load also counts as completed. On a timeout the
        // right-hand side is skipped and the result is false.
        return loop.RunUntil([&] { return task.IsCompleted(); }, 10) && !task.IsFaulted();
    }

    // Gives null both when no scene is open at the address and when its controller is not a
    // base-scene controller.
    BaseSceneController* Base(const std::string& address) const {
        auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<BaseSceneController*>(handle->Controller()) : nullptr;
    }
    // Finds only the test's PlainPlay at the ordinary address. With the compiled-in scene or the
    // high rollers' address it gives null; use PlayController or Base there.
    PlainPlay* Play() const { return dynamic_cast<PlainPlay*>(Base(PlayPath)); }
    // The play scene's controller, whichever it is.
    core::scenes::IPlayScene* PlayController() const {
        auto* handle = manager->FindSceneHandle(PlayPath);
        return handle ? dynamic_cast<core::scenes::IPlayScene*>(handle->Controller()) : nullptr;
    }
    // The scene's content renders: the loader's canvas object is switched on.
    bool ContentShown(const std::string& address) const {
        // A scene that is not open counts as not shown, so a false result alone does not prove
        // that the scene exists.
        auto* handle = manager->FindSceneHandle(address);
        auto* loader = handle ? handle->Loader() : nullptr;
        return loader && loader->canvas && loader->canvas->GetObject().ActiveSelf();
    }
    // The fake transition view that the scene at the address was built with.
    FakeTransition& BuiltTransition(const std::string& address) const {
        auto* handle = manager->FindSceneHandle(address);
        // Searches inactive objects too, since the view starts switched off. The search covers the
        // scene, not the controller's current transition, so after a handover the view is no
        // longer expected here until the lobby has it back; at() throws when none is found. The
        // scene must be open, as the handle is not checked.
        auto views = handle->Scene()->FindComponents<FakeTransition>(true);
        return *views.at(0);
    }
    bool LoadingSceneLoaded() {
        for (auto* scene : loop.Scenes().LoadedScenes()) {
            if (scene->Name() == ScenesManager::LoadingSceneName) {
                return true;
            }
        }
        return false;
    }
    const Crumb* LastCrumb(const std::string& type) const {
        // Searches from the newest entry backwards. The result points into the recorded list, so
        // read it before further breadcrumbs are added.
        for (auto it = breadcrumbs.rbegin(); it != breadcrumbs.rend(); ++it) {
            if (it->type == type) {
                return &*it;
            }
        }
        return nullptr;
    }
    std::size_t Count(LogLevel level, const std::string& text) const {
        const auto texts = Logged(level);
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }

    // Read through the isHighroller service, so a change takes effect at the next query, even
    // after the scenes are loaded.
    bool highroller = false;
    int clusterReloads = 0;
    // One entry per triggered offer, in the order they came, in the form that the lambda in SetUp
    // builds.
    std::vector<std::string> offers;
    int playActivations = 0;
    int lobbyActivations = 0;
};

TEST_F(BaseScenesTest, DefaultStartUpShowsTheLobbyAndRemovesTheLoadingSceneASecondLater) {
    UseBaseScenes();
    // The test puts up the loading scene itself, under the name by which LoadingSceneLoaded and
    // the manager know it. One frame lets the additive load finish.
    loop.Scenes().LoadAdditive("tests/loading", std::string(ScenesManager::LoadingSceneName));
    loop.RunFrames(1);
    ASSERT_TRUE(LoadingSceneLoaded());

    // Before the base scenes exist the accessors and switches find nothing.
    EXPECT_EQ(manager->LobbyScene(), nullptr);
    EXPECT_EQ(manager->PlayScene(), nullptr);
    EXPECT_FALSE(manager->IsLobbySceneActive());
    // Calling the switches too early must do no more than log a warning. The sum of both counters
    // being 0 shows that neither event was raised.
    manager->GoToPlayScene(MakeGame("a"), 1);
    manager->GoToLobbyScene();
    EXPECT_EQ(playActivations + lobbyActivations, 0);
    EXPECT_GE(Count(LogLevel::Warning, LobbyMissing), 1u);
    EXPECT_GE(Count(LogLevel::Warning, PlayMissing), 1u);

    // The task is kept and not awaited, because the lobby has to be up well before the task
    // completes.
    auto task = manager->LoadBaseScenes();
    EXPECT_FALSE(manager->AreBaseScenesLoaded());
    ASSERT_TRUE(Until([&] { return manager->IsLobbySceneActive(); }));
    EXPECT_TRUE(manager->AreBaseScenesLoaded());
    EXPECT_TRUE(ContentShown(LobbyPath));
    EXPECT_FALSE(manager->IsPlaySceneActive());
    EXPECT_FALSE(ContentShown(PlayPath));
    EXPECT_EQ(manager->FindSceneHandle(LobbyPath)->Type, SceneType::Base);
    // Lobby and play have fixed places in the order, 1 and 2, although only the lobby is shown
    // after start-up.
    EXPECT_EQ(manager->FindSceneHandle(LobbyPath)->Loader()->OrderIndex(), 1);
    EXPECT_EQ(manager->FindSceneHandle(PlayPath)->Loader()->OrderIndex(), 2);
    EXPECT_EQ(Base(LobbyPath)->Transition(), &BuiltTransition(LobbyPath));
    // Showing the lobby at start-up is not a switch, so no activation event is raised for it.
    EXPECT_EQ(playActivations + lobbyActivations, 0);

    // The two waits bracket the delay of one second: at 0.9 the loading scene is still there, and
    // within another 0.2 it is gone. The task ends only after that, so whoever awaits it also
    // waits for the loading scene to go.
    loop.RunFor(0.9);
    EXPECT_TRUE(LoadingSceneLoaded());
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(Until([&] { return !LoadingSceneLoaded(); }, 0.2));
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }, 0.1));
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(manager->IsLobbySceneActive());
}

struct FailureCase {
    const char* title;
    Kind lobby;
    Kind play;
    const char* message;
};

// Without this overload the test framework would print a failing case as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.title;
}

class BaseSceneFailureTest : public BaseScenesTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BaseSceneFailureTest, ABaseSceneThatCannotShowFailsTheLoad) {
    const auto& c = GetParam();
    UseBaseScenes(c.lobby, c.play);
    auto task = manager->LoadBaseScenes();
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsFaulted());
    // Result rethrows the stored failure; the ADD_FAILURE line catches a faulted task that throws
    // nothing.
    try {
        task.Result();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(manager->AreBaseScenesLoaded());
    // A failed load does not roll back: a lobby whose content loaded stays open, even when it was
    // the lobby's own controller that was wrong.
    EXPECT_EQ(manager->IsSceneOpen(LobbyPath), c.lobby != Kind::Missing);
}

// Three ways to fail: no content entry, a builder that cannot run, and a loaded scene with the
// wrong controller. The message names the scene at fault, so with a good lobby and a broken play
// scene it is the play address. The titles become test names and must stay unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseSceneFailureTest,
    ::testing::Values(FailureCase{"NoLobbyContent", Kind::Missing, Kind::Play,
                                  "Base scene 'lobby/scenes/Lobby' could not be loaded"},
                      FailureCase{"PlaySceneLoadFails", Kind::Lobby, Kind::BrokenBuilder,
                                  "Base scene 'play/scenes/Play' could not be loaded"},
                      FailureCase{"LobbyWithoutBaseSceneController", Kind::NotABaseScene,
                                  Kind::Play,
                                  "Base scene 'lobby/scenes/Lobby' has no base-scene controller"}),
    [](const auto& param) { return std::string(param.param.title); });

TEST_F(BaseScenesTest, FromTheLobbyThePlaySceneGetsTheGameAndTheBet) {
    struct Case {
        const char* title;
        std::optional<SceneParameter> parameters;
        std::int64_t expectedBet;
    };
    // The bet given here competes with the 5000 passed to GoToPlayScene and must win. The extra
    // category checks that parameters the manager does not know are passed through.
    SceneParameter withBet("userDefinedBet", std::int64_t{100});
    withBet.Add("category", std::string("top"));
    const Case cases[] = {
        {"no parameters", std::nullopt, 5000},
        {"the caller's bet is kept", withBet, 100},
    };
    UseBaseScenes();
    ASSERT_TRUE(LoadBaseScenes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        manager->GoToLobbyScene();  // back in the lobby
        // The return to the lobby at the end of a round starts an offer delay of two seconds.
        // Running 2.5 lets that offer arrive before the list is cleared; otherwise it would turn
        // up in the next round.
        loop.RunFor(2.5);
        playActivations = 0;
        offers.clear();
        const auto game = MakeGame("book-of-gold");
        std::vector<Scene*> completed;
        manager->GoToPlayScene(game, 5000, c.parameters,
                               [&](Scene& scene) { completed.push_back(&scene); });

        // No frame runs between the call and these checks: from the lobby the switch is complete
        // when GoToPlayScene returns.
        EXPECT_FALSE(manager->IsLobbySceneActive());
        EXPECT_FALSE(ContentShown(LobbyPath));
        EXPECT_TRUE(manager->IsPlaySceneActive());
        EXPECT_TRUE(ContentShown(PlayPath));
        EXPECT_EQ(playActivations, 1);
        // Comparing the whole list checks two things at once: the callback came exactly once, and
        // with the play scene.
        EXPECT_EQ(completed, std::vector<Scene*>{manager->FindSceneHandle(PlayPath)->Scene()});
        const auto& received = Play()->Parameters();
        EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<GamePtr>(received, "game"), game);
        EXPECT_EQ(
            foundation::ExtensionMethods::GetValueAs<std::int64_t>(received, "userDefinedBet"),
            c.expectedBet);
        // Without parameters the scene gets game and bet, so 2. With withBet its two entries gain
        // only the game, so 3; a second bet entry would show up here as 4.
        EXPECT_EQ(received.Count(), c.parameters ? c.parameters->Count() + 1 : 2);
        EXPECT_EQ(Play()->Game(), game);
        EXPECT_EQ(Play()->UserDefinedBet(), c.expectedBet);
        EXPECT_EQ(lobbyActivations, 0);
        EXPECT_TRUE(offers.empty());
        // Back and forth leaves the lobby's view with the lobby again.
        manager->GoToLobbyScene();
        EXPECT_EQ(Base(LobbyPath)->Transition(), &BuiltTransition(LobbyPath));
        // The return just above raised this event; clearing the counter keeps the check for 0
        // valid in the next round.
        lobbyActivations = 0;
    }
}

TEST_F(BaseScenesTest, ThePlaySceneTakesOverTheLobbysTransitionView) {
    UseBaseScenes();
    ASSERT_TRUE(LoadBaseScenes());
    // Taken before the switch, while the view still belongs to the lobby's scene.
    FakeTransition& lobbyView = BuiltTransition(LobbyPath);
    manager->GoToPlayScene(MakeGame("a"), 10);
    EXPECT_EQ(Play()->Transition(), &lobbyView);
    EXPECT_EQ(lobbyView.GetObject().Parent(), Play()->transitionContainer.Get());
    // The background goes at once, but the reset that switches the view off waits for a second:
    // not yet at 0.9, done by 1.1.
    EXPECT_EQ(lobbyView.calls, std::vector<std::string>{"hide background"});
    loop.RunFor(0.9);
    EXPECT_EQ(lobbyView.calls.size(), 1u);
    loop.RunFor(0.2);
    EXPECT_EQ(lobbyView.calls, (std::vector<std::string>{"hide background", "reset"}));
}

TEST_F(BaseScenesTest, AnotherGameFromThePlaySceneWaitsForTheTransitionsArtwork) {
    UseBaseScenes();
    ASSERT_TRUE(LoadBaseScenes());
    FakeTransition& view = BuiltTransition(LobbyPath);  // the play scene takes it over
    manager->GoToPlayScene(MakeGame("a"), 10);
    // Runs past the delayed reset of the first switch, so that it cannot land in the call list
    // once that is cleared below.
    loop.RunFor(1.5);
    ASSERT_EQ(Play()->Transition(), &view);
    view.calls.clear();
    playActivations = 0;

    const auto next = MakeGame("b");
    int completed = 0;
    manager->GoToPlayScene(next, 20, std::nullopt, [&](Scene&) { ++completed; });
    // The old game is hidden as soon as the next one is asked for, and the manager stays between
    // scenes until the view reports its artwork.
    EXPECT_FALSE(manager->IsPlaySceneActive());
    EXPECT_FALSE(ContentShown(PlayPath));
    EXPECT_EQ(view.calls, std::vector<std::string>{"load b"});
    // Time alone does not end the wait; only Loaded does.
    loop.RunFrames(5);
    EXPECT_EQ(playActivations, 0);

    // Raising Loaded runs the rest of the switch at once. The view, switched off by the earlier
    // reset, comes back on and covers the change with background and icon; then the play scene is
    // activated with the new game and the background is hidden again.
    view.Loaded.Raise();
    EXPECT_TRUE(view.GetObject().ActiveSelf());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"load b", "show background", "show icon",
                                                    "hide background"}));
    EXPECT_TRUE(manager->IsPlaySceneActive());
    EXPECT_EQ(Play()->Game(), next);
    EXPECT_EQ(Play()->UserDefinedBet(), 20);
    EXPECT_EQ(playActivations, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->IsLobbySceneActive());

    // The wait is over: a later Loaded switches nothing.
    view.Loaded.Raise();
    EXPECT_EQ(playActivations, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(BaseScenesTest, BackFromThePlaySceneReloadsTheClustersAndTriggersTheOfferTwoSecondsLater) {
    UseBaseScenes();
    ASSERT_TRUE(LoadBaseScenes());
    manager->GoToPlayScene(MakeGame("a"), 10);
    loop.RunFor(1.5);
    // By now this is the view that the lobby was built with; it is remembered to check that the
    // lobby gets the very same one back.
    IBaseSceneTransition* held = Play()->Transition();

    manager->GoToLobbyScene(SceneParameter("view", std::string("highroller")));
    const Crumb* crumb = LastCrumb("Back To Lobby");
    ASSERT_NE(crumb, nullptr);
    // The breadcrumb carries the caller's parameters as JSON text, so the comparison depends on
    // the exact spelling without spaces.
    EXPECT_EQ(crumb->metadata.at("params"), R"({"view":"highroller"})");
    EXPECT_EQ(clusterReloads, 1);
    EXPECT_FALSE(manager->IsPlaySceneActive());
    EXPECT_FALSE(ContentShown(PlayPath));
    EXPECT_TRUE(manager->IsLobbySceneActive());
    EXPECT_TRUE(ContentShown(LobbyPath));
    EXPECT_EQ(Base(LobbyPath)->Transition(), held);
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<std::string>(Base(LobbyPath)->Parameters(),
                                                                    "view"),
              "highroller");
    EXPECT_EQ(lobbyActivations, 1);
    // This one comes from the switch to the play scene at the start; going back adds none.
    EXPECT_EQ(playActivations, 1);

    // The offer is due two seconds after the switch: none at 1.9, one by 2.1. The last wait shows
    // that it does not repeat.
    loop.RunFor(1.9);
    EXPECT_TRUE(offers.empty());
    loop.RunFor(0.2);
    EXPECT_EQ(offers, std::vector<std::string>{"forced lobby/open"});
    loop.RunFor(3);
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(BaseScenesTest, GoingToTheLobbyFromTheLobbyOnlyReactivatesIt) {
    UseBaseScenes();
    ASSERT_TRUE(LoadBaseScenes());
    // Counted after loading, so only breadcrumbs left by the call below can make a difference.
    const auto crumbsBefore = breadcrumbs.size();
    manager->GoToLobbyScene(SceneParameter("view", std::string("lobby")));
    EXPECT_TRUE(manager->IsLobbySceneActive());
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<std::string>(Base(LobbyPath)->Parameters(),
                                                                    "view"),
              "lobby");
    EXPECT_EQ(Base(LobbyPath)->Transition(), &BuiltTransition(LobbyPath));
    // Three seconds is longer than the offer delay, so a wrongly scheduled offer would have
    // arrived by now. The new parameters do reach the lobby, but nothing that belongs to a real
    // switch happens.
    loop.RunFor(3);
    EXPECT_EQ(lobbyActivations, 0);
    EXPECT_EQ(clusterReloads, 0);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(breadcrumbs.size(), crumbsBefore);
}

TEST_F(BaseScenesTest, AHighRollerPlaysInTheHighRollersPlayScene) {
    // Has to be set before loading, because the flag decides which of the two play addresses is
    // opened.
    highroller = true;
    UseBaseScenes();
    EXPECT_EQ(ScenesManager::PlayScenePath(), HighrollerPath);
    ASSERT_TRUE(LoadBaseScenes());
    EXPECT_TRUE(manager->IsSceneOpen(HighrollerPath));
    EXPECT_FALSE(manager->IsSceneOpen(PlayPath));
    EXPECT_EQ(manager->PlayScene(), dynamic_cast<core::scenes::IPlayScene*>(Base(HighrollerPath)));
    manager->GoToPlayScene(MakeGame("a"), 10);
    EXPECT_TRUE(manager->IsPlaySceneActive());

    // The flag changed: the other address is looked for, and nothing is there until a reload.
    highroller = false;
    // Drops earlier lines so that the warnings counted below come from the next three queries
    // alone; together they log the missing play scene twice.
    log.Take();
    EXPECT_EQ(manager->PlayScene(), nullptr);
    EXPECT_FALSE(manager->IsPlaySceneActive());
    EXPECT_FALSE(manager->AreBaseScenesLoaded());
    EXPECT_EQ(Count(LogLevel::Warning, PlayMissing), 2u);
}

TEST_F(BaseScenesTest, UnloadingEverythingEmptiesTheStackWithoutRemovalEvents) {
    specs["a"] = {};
    platform::engine::SceneRegistry::Register(
        "tests/scenebuilders/a", [this](Scene& scene) { Build(scene, specs.at("a")); });
    registered.push_back("a");
    // The overlay's entry is passed along with the base scenes, since one UseContent call sets up
    // the content for the whole test.
    UseBaseScenes(Kind::Lobby, Kind::Play, Kind::Play,
                  {{"tests/scenes/a", "Scene", "tests/scenebuilders/a", {"skin"}}});
    ASSERT_TRUE(LoadBaseScenes());
    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    // Lobby, play and overlay each have a camera on the stack, the hidden play scene included.
    ASSERT_EQ(baseCamera->Stack().size(), 3u);
    const auto engineScenes = loop.Scenes().LoadedScenes().size();

    auto task = manager->UnloadAllScenesAsync();
    // The camera stack is emptied before the task is awaited, so nothing of these scenes is left
    // on it while they are still unloading.
    EXPECT_TRUE(baseCamera->Stack().empty());
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(manager->SceneHandles().empty());
    // Only the manager's three scenes go, two base scenes and one overlay; other engine scenes
    // stay loaded.
    EXPECT_EQ(loop.Scenes().LoadedScenes().size(), engineScenes - 3);
    EXPECT_TRUE(removed.empty());
}

TEST_F(BaseScenesTest, AFailedUnloadIsLoggedAndTheOtherScenesStillGo) {
    specs["a"] = {};
    platform::engine::SceneRegistry::Register(
        "tests/scenebuilders/a", [this](Scene& scene) { Build(scene, specs.at("a")); });
    registered.push_back("a");
    UseBaseScenes(Kind::Lobby, Kind::Play, Kind::Play,
                  {{"tests/scenes/a", "Scene", "tests/scenebuilders/a", {"skin"}}});
    ASSERT_TRUE(LoadBaseScenes());
    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    // The overlay's scene goes behind the manager's back: its handle names no scene any more.
    Scene* overlay = Controller("a")->GetObject().GetScene();
    // Unloads through the engine directly, so the manager keeps a handle whose own unload is bound
    // to fail.
    auto gone = loop.Scenes().Unload(*overlay);
    ASSERT_TRUE(Until([&] { return gone->IsDone(); }));
    // Counted after the overlay has gone, which is why only the two base scenes are subtracted at
    // the end.
    const auto engineScenes = loop.Scenes().LoadedScenes().size();
    log.Take();

    auto task = manager->UnloadAllScenesAsync();
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    // One failed scene neither faults the whole task nor stops the rest: it leaves a single error
    // line, and its handle is dropped like the others.
    EXPECT_FALSE(task.IsFaulted());
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("failed: the handle names no loaded scene"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(manager->SceneHandles().empty());
    EXPECT_EQ(loop.Scenes().LoadedScenes().size(), engineScenes - 2);
}

// The compiled-in base scenes with their real transition views: without a remote-image
// loader every picture gets nothing, and the switch from one game to the next still ends.
class CompiledBaseScenesTest : public BaseScenesTest {
protected:
    void SetUp() override {
        // The parent goes first, as it prepares the services and counters used here. UseBaseScenes
        // is not called, so lobby and play come from the content registered below and not from the
        // small test scenes.
        BaseScenesTest::SetUp();
        features::lobby::RegisterLobbySceneContent({"skin"});
        features::lobby::RegisterPlaySceneContent({"skin"});
        UseScenes({});
    }
    void TearDown() override {
        using platform::content::BuiltInContent;
        // Built-in content outlives the fixture, so it is removed by hand. Scenes and object
        // templates are kept under different resource types and therefore need a loop each.
        for (auto address : {features::lobby::LobbySceneAddress, features::lobby::PlaySceneAddress,
                             features::lobby::HighrollerPlaySceneAddress}) {
            BuiltInContent::Remove(address, platform::content::ResourceType::Scene);
        }
        for (auto address :
             {features::lobby::GameListColumnAddress, features::lobby::RoundGameIconAddress,
              features::lobby::RectGameIconAddress, features::lobby::BigRudevavGameIconAddress,
              features::lobby::CategoryLabelAddress, features::lobby::CategoryHolderAddress,
              features::lobby::CategoryExpanderAddress, features::lobby::GridGameCategoryAddress}) {
            BuiltInContent::Remove(address, platform::content::ResourceType::ObjectTemplate);
        }
        BaseScenesTest::TearDown();
    }
};

TEST_F(CompiledBaseScenesTest, TheLobbyAndThePlaySceneSwitchWithTheirTransitionViews) {
    ASSERT_TRUE(LoadBaseScenes());
    // The cast shows that the real view was built and not a fake one.
    auto* lobbyView = dynamic_cast<ui::BaseSceneTransition*>(Base(LobbyPath)->Transition());
    ASSERT_NE(lobbyView, nullptr);
    EXPECT_FALSE(lobbyView->GetObject().ActiveSelf());
    // Asked through the interface, because Play only recognises the test's own play scene and
    // would give null here.
    EXPECT_NE(PlayController()->Transition(), nullptr);

    manager->GoToPlayScene(MakeGame("a"), 10);
    // The lobby hands its view over a second after the game's artwork came.
    ASSERT_TRUE(Until([&] { return PlayController()->Transition() == lobbyView; }));
    // The second game takes the path that waits for the view's artwork. No picture ever arrives,
    // so reaching a second activation proves that the wait ends even when every image comes to
    // nothing.
    manager->GoToPlayScene(MakeGame("b"), 20);
    ASSERT_TRUE(Until([&] { return playActivations == 2; }));
    EXPECT_EQ(PlayController()->Game()->Slug(), "b");
    EXPECT_TRUE(lobbyView->GetObject().ActiveSelf());
    // Longer than the one-second delay after which a switch from the lobby resets the view, so a
    // reset wrongly scheduled here would have switched it off.
    loop.RunFor(1.1);
    // No page has loaded: the view keeps covering the game.
    EXPECT_TRUE(lobbyView->GetObject().ActiveSelf());

    manager->GoToLobbyScene();
    ASSERT_TRUE(Until([&] { return manager->IsLobbySceneActive(); }));
    // Both the reference and the place in the object tree must return; a view left under the play
    // scene's container would be hidden or unloaded along with that scene.
    EXPECT_EQ(Base(LobbyPath)->Transition(), lobbyView);
    EXPECT_EQ(lobbyView->GetObject().Parent(), Base(LobbyPath)->transitionContainer.Get());
}

}  // namespace
}  // namespace scenestest
