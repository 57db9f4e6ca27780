// The play scene's controller on a manual clock: the second "play" and its bet, the page's
// sound switches, when the page is revealed (at once or after the delayed publishers' wait, and
// never after a failed load), the page hidden under overlays but not under toasts, the "event"
// teaser, the tab margins, and leaving a game.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "core/data/DataFixture.h"
#include "core/data/GamesManager.h"
#include "core/feature/BaseTeaserable.h"
#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/ScenesFixture.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneContent.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDir.h"

namespace playscenetest {
namespace {

using features::lobby::PlayScene;
using features::lobby::PlaySceneWebView;
using platform::engine::LogLevel;
using platform::net::HttpResponse;
using platform::net::HttpResult;
using scenestest::Object;
using scenestest::Scene;

// Stands in for the loading transition and records each call in order. Tests read the record to
// see what the play scene asked for, and an empty one proves that the transition was left up.
class FakeTransition : public platform::engine::Component,
                       public core::scenes::IBaseSceneTransition {
public:
    std::vector<std::string> calls;

    void LoadRemoteAssets(const std::string& slug) override { calls.push_back("load " + slug); }
    void ShowBackground() override { calls.push_back("show background"); }
    void HideBackground() override { calls.push_back("hide background"); }
    void ShowGameIcon() override { calls.push_back("show icon"); }
    void HideGameIcon() override { calls.push_back("hide icon"); }
    void Reset() override { calls.push_back("reset"); }
    // The component's own object serves as the view, so the scene gets a real object to work with.
    Object& ViewObject() override { return GetObject(); }
};

class PlaySceneTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the scenes, the loop and the log used below belong to
        // it.
        ScenesTest::SetUp();
        UseScenes({{"a", {}}, {"Notification", {}}});
        foundation::LocalStorage::Initialize(settings, files.Data());
        core::app::AudioManager::Instance().SetMuted(false);
        // The provider is global to the process, so TearDown has to take it away again.
        core::network::RequestContext::SetSessionIdProvider(
            [] { return std::optional<std::string>("session-abcdef123456"); });
        core::network::ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        // Delays run on the engine's own timer and so follow the manual clock. Time passes only
        // when a test runs the loop.
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        // Nothing is answered here. The request is kept for inspection and its callback is parked,
        // so a test decides when, and whether, the session arrives.
        services.transport = [this](platform::net::HttpRequest request,
                                    std::function<void(HttpResponse)> done) {
            sent.push_back(request);
            pending.push_back(std::move(done));
        };
        api = std::make_unique<core::network::ApiManager>(std::move(services));
        data = std::make_unique<datatest::DataApp>(loop);
        data->Load();
        // The two games differ in their publisher, which decides the reveal: "slot" shows after
        // the short delay, "late" after the additional wait for delayed publishers.
        data->data->Games().SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                R"([{"id": "g-slot", "slug": "slot", "title": "Slot", "publisher": "studio"},
                {"id": "g-late", "slug": "late", "title": "Late", "publisher": "gamomat"}])",
                "test"));

        // The real scene builder is registered under a key of the tests' own, which TearDown
        // unregisters.
        platform::engine::SceneRegistry::Register(
            "tests/playscene", [](Scene& scene) { features::lobby::BuildPlayScene(scene); });
        auto load = loop.Scenes().LoadAdditive("tests/playscene");
        // The additive load needs a frame before the scene can be searched. at(0) then throws if
        // the builder made no PlayScene, which ends the set-up early instead of leaving a null
        // pointer.
        loop.RunFrames(1);
        play = load->GetScene()->FindComponents<PlayScene>(true).at(0);
        transition =
            &Object::Create("Transition", &play->GetObject()).AddComponent<FakeTransition>();
        // Drops the lines logged during the set-up, so that the tests judge only their own.
        log.Take();
    }
    void TearDown() override {
        platform::engine::SceneRegistry::Unregister("tests/playscene");
        // The data goes before the request manager, in the reverse of the order in which they were
        // made, and both go before the base takes its fixture down.
        data.reset();
        api.reset();
        core::network::RequestContext::SetSessionIdProvider({});
        core::app::AudioManager::Instance().SetMuted(false);
        ScenesTest::TearDown();
    }

    // Activates the play scene for the game and lets the web view start.
    void Start(const std::string& slug, std::int64_t bet,
               std::optional<foundation::SceneParameter> extra = std::nullopt) {
        // The caller's extra parameters form the base and the game and bet are added to them, so a
        // test can pass an "event" without repeating the other two.
        foundation::SceneParameter parameters = extra.value_or(foundation::SceneParameter());
        parameters.Add("game", data->data->Games().GetGame(slug));
        // The bet is passed even when it is 0. It is the scene that then leaves minBet and
        // defaultBet out of the request.
        parameters.Add("userDefinedBet", bet);
        play->Activate(transition, parameters);
        loop.RunFrames(3);
    }
    nlohmann::json LastPlayBody() const {
        // With nothing sent this is a null JSON value and not a parse error.
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body);
    }
    void AnswerSession(const std::string& url) {
        ASSERT_FALSE(pending.empty());
        // Answers come in the order of the requests: the oldest waiting callback gets this one. A
        // test that leaves a request unanswered must mind that before it starts another game.
        auto done = std::move(pending.front());
        pending.pop_front();
        HttpResponse response;
        response.result = HttpResult::Finished;
        response.status = 200;
        // The address is spliced between two raw strings without escaping, so it may hold no
        // quotes or backslashes.
        response.body = R"({"status": 200, "gameSession": {"token": "t", "gameId": "g-slot",
            "url": ")" + url +
                        R"(", "rudevavs": [], "suggestedBetSizes": []}})";
        // The answer is posted to the dispatcher and runs within a frame of the loop, not inside
        // this call. The lambda is mutable because it moves its copy of the response out.
        loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        loop.RunFrames(2);
    }
    // Null until the scene has a web view, and again after the scene was left.
    platform::device::WebView* Native() const {
        auto* view = play->WebView();
        return view ? view->Native2DWebView() : nullptr;
    }
    bool PageShown() const {
        auto* view = play->WebView();
        // Looks at the view's own switch only, which is the one that the reveal and the overlays
        // turn.
        return view && view->GetObject().ActiveSelf();
    }
    // Plays the page's load to its end and returns the seconds until the page showed.
    double SecondsUntilShown(double limit) {
        // The loop advances in steps of 0.05, so the result can exceed the true moment by about
        // one step. A page that never shows gives roughly the limit, so the caller's comparison
        // fails instead of hanging.
        const double start = clock.Now();
        while (!PageShown() && clock.Now() - start < limit) {
            loop.RunFor(0.05);
        }
        return clock.Now() - start;
    }
    static double X(Object* object) {
        return platform::ui::EnsureRect(*object).AnchoredPosition().x;
    }
    static double Y(Object* object) {
        return platform::ui::EnsureRect(*object).AnchoredPosition().y;
    }

    // Declared before files and settings because their initializers use its path. Being destroyed
    // in reverse order, they are gone before the directory is.
    testsupport::TempDir temp;
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore settings{temp.path / "prefs"};
    std::unique_ptr<core::network::ApiManager> api;
    std::unique_ptr<datatest::DataApp> data;
    std::vector<platform::net::HttpRequest> sent;
    std::deque<std::function<void(HttpResponse)>> pending;
    // Both objects are owned by the loaded scene. The pointers are only borrowed and hold as long
    // as the scene stays loaded.
    PlayScene* play = nullptr;
    FakeTransition* transition = nullptr;
};

TEST_F(PlaySceneTest, TheSecondPlayCarriesTheBetAndThePageGetsTheSoundSwitches) {
    struct Case {
        std::int64_t bet;
        bool muted;
        nlohmann::json body;
        std::string url;
    };
    // A bet of 0 sends the game alone, while 500 fills both bet fields. The muted flag turns both
    // switches in the address: the given "?x=1" gains "&sound=0&music=0".
    const std::vector<Case> cases = {
        {0, false, {{"gameId", "g-slot"}}, "https://games.test.invalid/p?x=1&sound=1&music=1"},
        {500,
         true,
         {{"gameId", "g-slot"}, {"minBet", 500}, {"defaultBet", 500}},
         "https://games.test.invalid/p?x=1&sound=0&music=0"},
    };
    for (const auto& c : cases) {
        core::app::AudioManager::Instance().SetMuted(c.muted);
        Start("slot", c.bet);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].url, "https://api.test.invalid/play");
        nlohmann::json body = LastPlayBody();
        // A missing key reads as null on both sides. For the bet 0 this proves that minBet and
        // defaultBet are absent, not merely zero, and other keys in the body are not judged.
        for (const char* key : {"gameId", "minBet", "defaultBet"}) {
            EXPECT_EQ(body.value(key, nlohmann::json()), c.body.value(key, nlohmann::json()))
                << key << " for bet " << c.bet;
        }
        AnswerSession("https://games.test.invalid/p?x=1");
        ASSERT_NE(Native(), nullptr);
        EXPECT_EQ(Native()->LoadedUrls(), std::vector<std::string>{c.url});
        // Having the address is not enough: the page stays hidden until its load has finished.
        EXPECT_FALSE(PageShown());
        EXPECT_EQ(Native()->PageLoadScripts(),
                  (std::vector<std::string>{std::string(PlaySceneWebView::BackgroundScript),
                                            std::string(PlaySceneWebView::DefaultScrollFix)}));
        EXPECT_EQ(data->data->Games().PlayedGamesHistory().at(0)->Slug(), "slot");
        ASSERT_NE(play->rudevavBar.Get(), nullptr);
        EXPECT_EQ(play->rudevavBar->Game(), play->Game());
        bool left = false;
        play->Deactivate([&] { left = true; });
        // Leaving takes about half a second, and the callback and the removal of the web view are
        // due after it. The next round needs that finished before it starts the scene again.
        loop.RunFor(0.6);
        EXPECT_TRUE(left);
        EXPECT_EQ(play->WebView(), nullptr);
        // Each round expects exactly one request, so the last round's must go.
        sent.clear();
    }
}

TEST_F(PlaySceneTest, ThePageShowsHalfASecondAfterItsLoadOrAfterTheDelayedPublishersWait) {
    struct Case {
        std::string slug;
        double seconds;
    };
    for (const Case& c : {Case{"slot", PlayScene::ShowPageDelay},
                          Case{"late", PlayScene::RevealDelay + PlayScene::ShowPageDelay}}) {
        Start(c.slug, 0);
        AnswerSession("https://games.test.invalid/" + c.slug + "?s=1");
        ASSERT_NE(Native(), nullptr);
        // Either the phone's or the tablet's bar is in use, and only the active one is moved and
        // checked.
        auto* top =
            play->topBarPhone->ActiveSelf() ? play->topBarPhone.Get() : play->topBarTablet.Get();
        // Before the reveal the bars and tabs wait at their hidden positions. Coming back to 0 is
        // therefore a real change and not the starting state.
        EXPECT_EQ(Y(top), PlayScene::TopBarHiddenY);
        EXPECT_EQ(Y(&play->bottomBar->GetObject()), PlayScene::BottomBarHiddenY);
        EXPECT_EQ(X(play->tabTeaserContainer.Get()), PlayScene::TabsHiddenX);
        // Cleared just before the load ends, so the one call compared below belongs to the reveal.
        transition->calls.clear();
        Native()->SimulateLoadFinished("https://games.test.invalid/" + c.slug);
        const double shownAfter = SecondsUntilShown(5);
        // The tolerance of 0.06 is just over one polling step of 0.05, the most by which the
        // measured time runs late.
        EXPECT_NEAR(shownAfter, c.seconds, 0.06) << c.slug;
        EXPECT_EQ(transition->calls, std::vector<std::string>{"hide icon"}) << c.slug;
        EXPECT_EQ(Y(top), 0);
        EXPECT_EQ(Y(&play->bottomBar->GetObject()), 0);
        EXPECT_EQ(X(play->tabRightTeaserContainer.Get()), 0);
        // The scene is used again for the second game, so its bars must be hidden once more before
        // the next Start.
        play->Deactivate([] {});
        loop.RunFor(0.6);
        EXPECT_EQ(Y(&play->bottomBar->GetObject()), PlayScene::BottomBarHiddenY);
        sent.clear();
    }
}

TEST_F(PlaySceneTest, AFailedPageOrSessionLeavesTheTransitionUp) {
    Start("slot", 0);
    AnswerSession("https://games.test.invalid/p?token=t");
    Native()->SimulateLoadFailed("https://games.test.invalid/p?token=t");
    // Six seconds outlast even the delayed publishers' wait, which the timing test above sees end
    // within five. A reveal that was only postponed would show up here.
    loop.RunFor(6);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(transition->calls.empty());

    // The page-load failure alone stops a delayed reveal as well.
    play->Deactivate([] {});
    loop.RunFor(0.6);
    Start("late", 0);
    AnswerSession("https://games.test.invalid/late?token=t");
    Native()->SimulateLoadFinished("https://games.test.invalid/late?token=t");
    // The page is reported finished first, which starts the long wait, and fails while that wait
    // is running. The failure has to cancel a reveal that is already scheduled.
    Native()->SimulatePageLoadFailed("https://games.test.invalid/late?token=t");
    loop.RunFor(6);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(transition->calls.empty());

    // No session: nothing is loaded.
    play->Deactivate([] {});
    loop.RunFor(0.6);
    Start("slot", 0);
    ASSERT_FALSE(pending.empty());
    auto done = std::move(pending.front());
    pending.pop_front();
    HttpResponse failed;
    failed.result = HttpResult::Finished;
    // The request itself finished, but with status 500. The answer therefore reaches the scene as
    // a refused session and not as a lost connection.
    failed.status = 500;
    loop.GetDispatcher().Post([done, failed]() mutable { done(std::move(failed)); });
    loop.RunFor(6);
    // The web view is made without waiting for the session, so it exists here but was never given
    // an address.
    ASSERT_NE(Native(), nullptr);
    EXPECT_TRUE(Native()->LoadedUrls().empty());
}

TEST_F(PlaySceneTest, AnOverlayHidesThePageAndAToastDoesNot) {
    Start("slot", 0);
    AnswerSession("https://games.test.invalid/p?s=1");
    Native()->SimulateLoadFinished("https://games.test.invalid/p");
    loop.RunFor(0.6);
    ASSERT_TRUE(PageShown());

    // The toast is a popup and the other scene an overlay. Only the overlay may switch the page
    // off, and closing it must bring the page back without a new load.
    manager->ShowPopupScene(Address("Notification"));
    ASSERT_TRUE(UntilActive("Notification"));
    EXPECT_TRUE(PageShown());
    manager->CloseScene(Address("Notification"));
    ASSERT_TRUE(UntilGone("Notification"));

    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_FALSE(PageShown());
    manager->CloseCurrentOverlayScene();
    ASSERT_TRUE(UntilGone("a"));
    EXPECT_TRUE(PageShown());
}

TEST_F(PlaySceneTest, AToastThatShowsWhenThePageIsRevealedDoesNotHideIt) {
    Start("slot", 0);
    AnswerSession("https://games.test.invalid/p?s=1");
    // The toast is up before the load ends, so the reveal itself has to tell a toast from an
    // overlay. The test above covers only a toast that arrives on a page already shown.
    manager->ShowPopupScene(Address("Notification"));
    ASSERT_TRUE(UntilActive("Notification"));
    Native()->SimulateLoadFinished("https://games.test.invalid/p");
    loop.RunFor(0.6);
    EXPECT_TRUE(PageShown());
}

TEST_F(PlaySceneTest, TheEventTeaserOpensASecondAfterTheTransitionBeganToHide) {
    // The object's name is what the log line searched for below ends with.
    Object& feature = Object::Create("ClubsFeature", &play->GetObject());
    auto& teaserable = feature.AddComponent<core::feature::BaseTeaserable>();
    // The teaserable travels as a Ref in the "event" parameter, beside the game and bet that Start
    // adds.
    Start("slot", 0,
          foundation::SceneParameter(
              "event", platform::engine::Ref<core::feature::BaseTeaserable>(&teaserable)));
    AnswerSession("https://games.test.invalid/p?s=1");
    log.Take();
    Native()->SimulateLoadFinished("https://games.test.invalid/p");
    const auto opened = [&] {
        for (const auto& line : log.lines) {
            if (line.text == "ActivateGameTeaser ClubsFeature") {
                return true;
            }
        }
        return false;
    };
    // The second counts from the end of the load, not from the page's showing half a second later:
    // closed at 0.9, open at 1.1.
    loop.RunFor(0.9);
    EXPECT_FALSE(opened());
    loop.RunFor(0.2);
    EXPECT_TRUE(opened());
}

TEST_F(PlaySceneTest, TheTabsMoveThePagesEdgesUnlessAGameTeaserIsOpen) {
    Start("slot", 0);
    auto* view = play->WebView();
    ASSERT_NE(view, nullptr);
    auto& rect = platform::ui::EnsureRect(view->GetObject());
    // The offsets are measured from the page's own anchors, so room on the right is a negative
    // number.
    const auto edges = [&] { return std::pair{rect.OffsetMin().x, rect.OffsetMax().x}; };
    EXPECT_EQ(edges(), (std::pair{0.0, 0.0}));
    play->tabTeaser->TeasersUpdated.Raise(1);
    EXPECT_EQ(edges(), (std::pair{120.0, 0.0}));
    // Two tabs take the same 120 as one: the margin depends on whether there are tabs, not on how
    // many.
    play->tabRightTeaser->TeasersUpdated.Raise(2);
    EXPECT_EQ(edges(), (std::pair{120.0, -120.0}));
    play->tabTeaser->TeasersUpdated.Raise(0);
    EXPECT_EQ(edges(), (std::pair{0.0, -120.0}));

    play->gameTeaser->Activated.Raise();
    EXPECT_EQ(edges(), (std::pair{0.0, 0.0}));
    // The new count arrives while the teaser is open. It is remembered but not applied, and the
    // edge moves when the teaser has closed.
    play->tabRightTeaser->TeasersUpdated.Raise(1);
    EXPECT_EQ(edges(), (std::pair{0.0, 0.0})) << "the right edge stays while a teaser is open";
    play->gameTeaser->Deactivated.Raise();
    EXPECT_EQ(edges(), (std::pair{0.0, -120.0}));

    // A fresh page of the next game starts with the room the lists ask for.
    play->tabTeaser->TeasersUpdated.Raise(1);
    play->Deactivate([] {});
    loop.RunFor(0.6);
    Start("slot", 0);
    auto& next = platform::ui::EnsureRect(play->WebView()->GetObject());
    EXPECT_EQ(next.OffsetMin().x, 120.0);
    EXPECT_EQ(next.OffsetMax().x, -120.0);
}

TEST_F(PlaySceneTest, LeavingBeforeTheSessionDropsItsLateAnswer) {
    Start("slot", 0);
    bool left = false;
    play->Deactivate([&] { left = true; });
    // The scene counts as inactive at once, while the callback comes later: not yet at 0.4
    // seconds, done by 0.6.
    EXPECT_FALSE(play->IsActive());
    loop.RunFor(0.4);
    EXPECT_FALSE(left);
    loop.RunFor(0.2);
    EXPECT_TRUE(left);
    EXPECT_TRUE(HasLine(LogLevel::Log, "Deactivate Play Scene"));
    // The parked callback still fires after the scene was left. It must neither create a web view
    // nor make the scene active again.
    AnswerSession("https://games.test.invalid/p?s=1");
    EXPECT_EQ(play->WebView(), nullptr);
    EXPECT_FALSE(play->IsActive());
}

TEST_F(PlaySceneTest, WithoutAGameTheFallbackGameIsShown) {
    // The parameters hold neither a game nor a bet, so the slug set here has to be looked up among
    // the games. The request's "g-late" proves that the lookup reached the backend call.
    play->fallbackGameSlug = "late";
    play->Activate(transition, foundation::SceneParameter());
    loop.RunFrames(3);
    ASSERT_NE(play->Game(), nullptr);
    EXPECT_EQ(play->Game()->Slug(), "late");
    EXPECT_EQ(LastPlayBody().value("gameId", ""), "g-late");
}

}  // namespace
}  // namespace playscenetest
