// The lobby's controllers. The current one: the layout choice (split test before the remote
// setting), what an activation builds and shows, the "view" parameter, a rebuild while a game is
// shown, leaving for a game (pictures released only after the game's artwork, the play scene one
// second later), the home button, and the device-shape selection of lobby objects. The first
// version: its bars, strip and side menu sliding in by screen shape and out under a game's
// artwork.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/CoreTestSupport.h"
#include "core/data/DataFixture.h"
#include "core/data/Game.h"
#include "core/network/requests/games/LobbyClusterRequest.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "features/lobby/lobby/ComponentSelector.h"
#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "features/lobby/lobby/LobbyScene.h"
#include "features/lobby/lobby/LobbySceneV2.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "features/lobby/sidemenu/SideMenuContent.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/CasePrinter.h"
#include "support/TempDir.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace lobbyscenetest {
namespace {

namespace engine = platform::engine;
using engine::Object;
using features::lobby::ComponentSelector;
using features::lobby::LobbyContent;
using features::lobby::LobbyScene;
using features::lobby::LobbySceneV2;
using testsupport::PrintTo;

// Turns a case's name field into the last part of the test's name, so the layout case
// "CaseMatters" runs as .../CaseMatters. GoogleTest requires these names to be unique within a
// suite and to hold only letters, digits and underscores. The template accepts any case struct
// with a name member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// A list that records the calls the controller makes.
class FakeList : public features::lobby::GameList {
public:
    // Calls in the order they came. Nothing clears the record, so an expectation on the whole
    // vector also covers the calls made by earlier steps of the same test.
    std::vector<std::string> calls;

    // Writes one line per build with the category names in the order received: categories top and
    // new give "create top new", and an empty list gives just "create".
    void CreateGameList(std::vector<core::data::GamesCategory> categories) override {
        std::string line = "create";
        for (const auto& category : categories)
            line += " " + category.Name();
        calls.push_back(line);
    }
    void ScrollToBeginning() override { calls.push_back("scroll to beginning"); }
    void InstantlyJumpToBeginning() override { calls.push_back("jump to beginning"); }
    void CollapseAllCategories() override { calls.push_back("collapse all"); }
    void ReleaseAssets() override { calls.push_back("release"); }
    // The time is cut to whole seconds, so 1.0 and 1.9 both read "in 1". A change in the fraction
    // does not show in the record.
    void ScrollToCategory(const std::string& name, double time) override {
        calls.push_back("scroll to " + name + " in " + std::to_string(static_cast<int>(time)));
    }
    std::vector<ShownCategory> ShownCategories() const override { return {}; }
};

// Loads nothing itself: LoadRemoteAssets only notes the slug, and the artwork counts as arrived
// when the test calls Loaded(). That lets a test hold the lobby in the waiting state for as long
// as it likes. It is a component too, so a scene object can own it.
class FakeTransition : public engine::Component, public core::scenes::IBaseSceneTransition {
public:
    std::vector<std::string> calls;

    void LoadRemoteAssets(const std::string& slug) override { calls.push_back("load " + slug); }
    void ShowBackground() override { calls.push_back("show background"); }
    void HideBackground() override { calls.push_back("hide background"); }
    void ShowGameIcon() override { calls.push_back("show icon"); }
    void HideGameIcon() override { calls.push_back("hide icon"); }
    void Reset() override { calls.push_back("reset"); }
    Object& ViewObject() override { return GetObject(); }
};

// A game with nothing but a slug set, which is what the transition record shows: Game("book")
// leads to "load book".
std::shared_ptr<core::data::Data::Game> Game(const std::string& slug) {
    core::data::Data::Game::Entry entry;
    entry.Slug = slug;
    return std::make_shared<core::data::Data::Game>(entry, true, nullptr);
}

// The canvas group goes on first, so it is already on the object when the view controller is
// added.
ui::SwitchViewController& AddView(Object& parent, const char* name) {
    Object& object = Object::Create(name, &parent);
    object.AddComponent<platform::ui::CanvasGroup>();
    return object.AddComponent<ui::SwitchViewController>();
}

// The player's data on a manual clock, with a settings store of its own.
class LobbyWorld : public ::testing::Test {
protected:
    // LocalStorage is set through a static call and so is shared by the whole process. It is
    // pointed at this test's own files before Load, so that whatever loading reads or writes there
    // belongs to this test.
    LobbyWorld() {
        foundation::LocalStorage::Initialize(settings, files.Data());
        app.Load();
    }

    // The declaration order matters. The files and settings take their paths from temp, the loop
    // takes the clock and the app takes the loop. Destruction runs the other way round, so the app
    // goes before the loop it uses and the directory goes last.
    testsupport::TempDir temp;
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore settings{temp.path / "prefs"};
    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    datatest::DataApp app{loop};
};

// Fixture for the current lobby controller: a hand-built scene in which recording fakes stand in
// for both game lists and the transition, while the views and their manager are the real ones.
class LobbySceneTest : public LobbyWorld {
protected:
    // The two clusters are set before the scene loads and are the source of the "create top new"
    // that the tests expect. The scene is loaded but the lobby is not activated, so each test
    // chooses its layout and parameters first.
    LobbySceneTest() {
        app.data->ContentControl().SetClusters(
            core::network::LobbyClusters{{"top", {"book"}}, {"new", {"seven"}}});
        // Build runs when the scene is loaded, not here. It fills the fixture's pointers, which
        // stay null until then.
        engine::SceneRegistry::Register("tests/lobby",
                                        [this](engine::Scene& scene) { Build(scene); });
        loop.Scenes().LoadAdditive("tests/lobby");
        loop.RunFrames(1);
    }
    // The registered builder holds this fixture's address. Left in the registry it would outlive
    // the fixture and point at a destroyed object.
    ~LobbySceneTest() override { engine::SceneRegistry::Unregister("tests/lobby"); }

    void Build(engine::Scene& scene) {
        auto skeleton = content::MakeSceneSkeleton(scene, "Lobby");
        lobby = &skeleton.root->AddComponent<LobbySceneV2>();
        Object& views = Object::Create("Views", skeleton.canvas);
        auto& manager = views.AddComponent<ui::SwitchViewManager>();
        lobbyView = &AddView(views, "LobbyView");
        highrollerView = &AddView(views, "HighrollerView");
        // Starting on the lobby view means that an active highroller view in a test can only come
        // from the "view" parameter.
        manager.SetInitialActiveView(lobbyView);
        lobby->lobbyView = lobbyView;
        lobby->highrollerView = highrollerView;

        // The content hangs below the lobby view's object, so it drops out of the active hierarchy
        // when either it or the view is switched off. The tests on leaving therefore ask for
        // ActiveInHierarchy rather than ActiveSelf.
        content = &Object::Create("Content", &lobbyView->GetObject()).AddComponent<LobbyContent>();
        // Each pair holds the address of a content field and the name of the object to create for
        // it, so the loop both creates the child and wires the field.
        for (auto [field, name] :
             {std::pair{&content->topBar, "TopBar"}, std::pair{&content->bottomBar, "BottomBar"},
              std::pair{&content->horizontalScroll, "HorizontalScroll"},
              std::pair{&content->verticalScroll, "VerticalScroll"}}) {
            *field = &Object::Create(name, &content->GetObject());
        }
        // One recorder per layout, each on its own scroll object. Which of the two has calls tells
        // which layout the content chose.
        horizontal = &content->horizontalScroll->AddComponent<FakeList>();
        grid = &content->verticalScroll->AddComponent<FakeList>();
        content->originalGameList = horizontal;
        content->gridGameList = grid;
        lobby->lobbyContent = content;

        Object& container = Object::Create("TransitionContainer", skeleton.canvas);
        lobby->transitionContainer = &container;
        transition = &Object::Create("Transition", skeleton.canvas).AddComponent<FakeTransition>();
        lobby->SetTransition(transition);
        // Only the requests for the animations are recorded. Nothing plays them here, so the tests
        // on leaving do not depend on an animation's length.
        lobby->playEntryAnim.Subscribe([this] { journal.push_back("entry anim"); });
        lobby->playExitAnim.Subscribe([this] { journal.push_back("exit anim"); });
    }

    // An absent split test and an empty one are different inputs: nullopt leaves the key out,
    // while "" stores it with an empty value. The unrelated "shop-offer" entry keeps the map from
    // being empty in either case. The remote text is pasted into the JSON unescaped, so it must
    // hold no quotes or backslashes; "grid" gives {"lobby": {"layout": "grid"}}.
    void UseLayout(std::optional<std::string> splitTest, const std::string& remote) {
        std::map<std::string, std::string> tests{{"shop-offer", "control"}};
        if (splitTest)
            tests[LobbyContent::LayoutSplitTest] = *splitTest;
        app.data->User().SetSplitTests(tests);
        app.data->RemoteConfig().SetRemoteConfig(
            2, foundation::json::Value::Parse(R"({"lobby": {"layout": ")" + remote + R"("}})"));
    }

    LobbySceneV2* lobby = nullptr;
    LobbyContent* content = nullptr;
    ui::SwitchViewController* lobbyView = nullptr;
    ui::SwitchViewController* highrollerView = nullptr;
    FakeList* horizontal = nullptr;
    FakeList* grid = nullptr;
    FakeTransition* transition = nullptr;
    std::vector<std::string> journal;
};

// splitTest is nullopt when the player is not in the test at all, and grid is the layout expected
// from the two inputs.
struct LayoutCase {
    std::string name;
    std::optional<std::string> splitTest;
    std::string remote;
    bool grid;
};

class LayoutChoice : public LobbySceneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutChoice, SplitTestFirstThenTheRemoteSettingAndOnlyExactlyGrid) {
    const auto& c = GetParam();
    UseLayout(c.splitTest, c.remote);
    lobby->Activate();

    EXPECT_EQ(LobbyContent::IsGrid(), c.grid);
    EXPECT_TRUE(content->topBar->ActiveSelf());
    EXPECT_EQ(content->verticalScroll->ActiveSelf(), c.grid);
    EXPECT_EQ(content->horizontalScroll->ActiveSelf(), !c.grid);
    // The bottom bar belongs to the horizontal layout only, whereas the top bar is shown in both.
    EXPECT_EQ(content->bottomBar->ActiveSelf(), !c.grid);
    FakeList* built = c.grid ? grid : horizontal;
    FakeList* other = c.grid ? horizontal : grid;
    // Comparing the whole record also proves that activation built the list once and asked it for
    // nothing else.
    EXPECT_EQ(built->calls, std::vector<std::string>{"create top new"});
    EXPECT_TRUE(other->calls.empty());
}

// A split test that is present wins even when its value is not a layout. With "" or "Grid" against
// a remote "grid" the result is the horizontal list, because the remote setting is read only when
// the split test is missing and the comparison is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Lobby, LayoutChoice,
    ::testing::Values(LayoutCase{"SplitTestGridOverEmptyRemote", "grid", "", true},
                      LayoutCase{"EmptySplitTestOverRemoteGrid", "", "grid", false},
                      LayoutCase{"NoSplitTestRemoteGrid", std::nullopt, "grid", true},
                      LayoutCase{"NoSplitTestRemoteEmpty", std::nullopt, "", false},
                      LayoutCase{"CaseMatters", "Grid", "grid", false}),
    CaseName{});

TEST_F(LobbySceneTest, TheLayoutIsReadAgainOnEveryCall) {
    UseLayout(std::nullopt, "");
    lobby->Activate();
    // The layout changes after the horizontal list has been built. The rebuild and the scroll must
    // both reach the grid list, and the horizontal one must keep its single call; a choice
    // remembered from the activation would send them to the wrong list.
    UseLayout("grid", "");
    lobby->RebuildGameList();
    lobby->ScrollToCategory("favorite");
    EXPECT_EQ(horizontal->calls, std::vector<std::string>{"create top new"});
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"create top new", "scroll to favorite in 1"}));
}

TEST_F(LobbySceneTest, ActivationAppliesTheViewParameterAndMessagesSwitchBack) {
    lobby->Activate(nullptr, foundation::SceneParameter("view", std::string("highroller")));
    EXPECT_TRUE(lobby->IsActive());
    EXPECT_EQ(journal, std::vector<std::string>{"entry anim"});
    // The switch between views is given two frames to finish before the active view is checked.
    loop.RunFrames(2);
    EXPECT_TRUE(highrollerView->IsActive());
    EXPECT_FALSE(lobbyView->IsActive());

    // Sent while the highroller view is up, so falling back to the default lobby view on an
    // unknown name would fail the next check.
    lobby->HandleMessage(foundation::SceneParameter("view", std::string("casino")));
    loop.RunFrames(2);
    EXPECT_TRUE(highrollerView->IsActive()) << "an unknown view changes nothing";

    lobby->HandleMessage(foundation::SceneParameter("view", std::string("lobby")));
    loop.RunFrames(2);
    EXPECT_TRUE(lobbyView->IsActive());
}

TEST_F(LobbySceneTest, ARebuildWhileAGameIsShownWaitsForTheNextActivation) {
    lobby->Activate();
    lobby->Deactivate();
    EXPECT_FALSE(lobby->IsActive());
    // The rebuild adds no call while the lobby is inactive. The next activation brings the total
    // to two builds, not three, so the postponed request and the activation share one build.
    lobby->RebuildGameList();
    EXPECT_EQ(horizontal->calls, std::vector<std::string>{"create top new"});
    lobby->Activate();
    EXPECT_EQ(horizontal->calls, (std::vector<std::string>{"create top new", "create top new"}));
}

TEST_F(LobbySceneTest, LeavingForAGameReleasesPicturesAfterTheArtworkAndHandsOverASecondLater) {
    lobby->Activate();
    int completed = 0;
    lobby->Deactivate([&] { ++completed; }, Game("book"));
    EXPECT_FALSE(lobby->IsActive());
    EXPECT_EQ(transition->calls, std::vector<std::string>{"load book"});
    // Frames pass without Loaded() being called, which stands for artwork still on its way. The
    // list must keep its pictures and the content must stay on screen, since there is nothing yet
    // to cover them.
    loop.RunFrames(3);
    EXPECT_EQ(horizontal->calls.back(), "create top new") << "nothing released before the artwork";
    EXPECT_TRUE(content->GetObject().ActiveInHierarchy());

    // No frame runs between this call and the checks below, so the background, the icon, the exit
    // animation request and the release all have to happen inside the notification itself.
    transition->Loaded();
    EXPECT_EQ(transition->calls,
              (std::vector<std::string>{"load book", "show background", "show icon"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"entry anim", "exit anim"}));
    EXPECT_EQ(horizontal->calls.back(), "release");
    // The two runs bracket the one-second delay: 0.9 s after the artwork the callback has not
    // come, and at 1.1 s it has come once and the content is gone.
    loop.RunFor(0.9);
    EXPECT_EQ(completed, 0);
    loop.RunFor(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(content->GetObject().ActiveInHierarchy());
    // A second notification must find no handler left from the first departure. The 1.5 s that
    // follow are longer than the delay, so a repeated handover would show up as a count of two.
    transition->Loaded();
    loop.RunFor(1.5);
    EXPECT_EQ(completed, 1) << "the artwork is waited for once";
}

TEST_F(LobbySceneTest, LeavingWithoutAGameCompletesAtOnceWithoutTheView) {
    lobby->Activate();
    int completed = 0;
    // With no game there is no artwork to wait for. The callback has to run before Deactivate
    // returns, as the loop is not advanced before the check.
    lobby->Deactivate([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(transition->calls.empty());
    EXPECT_FALSE(content->GetObject().ActiveInHierarchy());
}

TEST_F(LobbySceneTest, TheHomeButtonShowsTheLobbyViewThenScrollsAndCollapses) {
    lobby->Activate(nullptr, foundation::SceneParameter("view", std::string("highroller")));
    loop.RunFrames(2);
    lobby->OnHomeButtonClicked();
    loop.RunFrames(2);
    EXPECT_TRUE(lobbyView->IsActive());
    // The button asks for the scroll, not the instant jump, and the collapse comes after it. No
    // second "create" appears, so going home does not rebuild the list.
    EXPECT_EQ(horizontal->calls,
              (std::vector<std::string>{"create top new", "scroll to beginning", "collapse all"}));
}

// The shown names must be listed alphabetically, because the test collects them from a std::map,
// which iterates in key order: "Both" comes before "Phone".
struct SelectorCase {
    std::string name;
    int width;
    int height;
    std::vector<std::string> shown;
};

class ObjectSelection : public LobbySceneTest,
                        public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(ObjectSelection, TheDeviceShapeChoosesAndHighrollerObjectsStayHiddenForOthers) {
    const auto& c = GetParam();
    // The size is set before the holder is switched on, so the selector sees the right shape when
    // it wakes.
    platform::ui::Screen::SetResolution(c.width, c.height);
    Object& holder = Object::Create("Holder");
    // The holder is inactive while the selector is added and its lists are filled. Otherwise the
    // component could wake with empty lists and select nothing.
    holder.SetActive(false);
    std::map<std::string, Object*> objects;
    for (const char* name : {"Phone", "Tablet", "Both", "PhoneHighroller", "Highroller"}) {
        objects[name] = &Object::Create(name, &holder);
    }
    // Starts hidden, so the tablet case also proves that the selector switches chosen objects on
    // and does not merely hide the others.
    objects["Tablet"]->SetActive(false);
    auto& selector = holder.AddComponent<ComponentSelector>();
    // "Both" appears twice here and once more in the tablet list, so neither a duplicate nor
    // membership in the other shape's list may hide it. "PhoneHighroller" is in the highroller
    // list as well, and that list wins for this player: on a phone only "Both" and "Phone" remain.
    selector.phoneComponents = {objects["Phone"], objects["Both"], objects["PhoneHighroller"],
                                objects["Both"]};
    selector.tabletComponents = {objects["Tablet"], objects["Both"]};
    selector.highrollerComponents = {objects["PhoneHighroller"], objects["Highroller"]};
    holder.SetActive(true);

    std::vector<std::string> shown;
    for (const auto& [name, object] : objects) {
        if (object->ActiveSelf())
            shown.push_back(name);
    }
    EXPECT_EQ(shown, c.shown);
}

// The two sizes are far apart in shape: 2340 by 1080 is about 2.17 to 1, and 1024 by 768 is about
// 1.33 to 1.
INSTANTIATE_TEST_SUITE_P(Lobby, ObjectSelection,
                         ::testing::Values(SelectorCase{"Phone", 2340, 1080, {"Both", "Phone"}},
                                           SelectorCase{"Tablet", 1024, 768, {"Both", "Tablet"}}),
                         CaseName{});

// Unlike the fixture above, this one only registers its scene. A test must call Load with a screen
// size before touching lobby, content or transition, which are null until then.
class FirstVersionLobbyTest : public LobbyWorld {
protected:
    FirstVersionLobbyTest() {
        engine::SceneRegistry::Register("tests/lobby-v1",
                                        [this](engine::Scene& scene) { Build(scene); });
    }
    ~FirstVersionLobbyTest() override { engine::SceneRegistry::Unregister("tests/lobby-v1"); }

    // The resolution comes first so that the scene is built and started with the screen shape
    // under test.
    void Load(int width, int height) {
        platform::ui::Screen::SetResolution(width, height);
        loop.Scenes().LoadAdditive("tests/lobby-v1");
        loop.RunFrames(1);
    }

    platform::ui::RectTransform& Rect(Object& parent, const char* name) {
        return platform::ui::EnsureRect(Object::Create(name, &parent));
    }

    void Build(engine::Scene& scene) {
        auto skeleton = content::MakeSceneSkeleton(scene, "Lobby");
        lobby = &skeleton.root->AddComponent<LobbyScene>();
        Object& canvas = *skeleton.canvas;
        content = &Object::Create("LobbyContent", &canvas);
        lobby->lobbyContent = content;
        lobby->topBarPhone = &Rect(canvas, "TopBarPhone");
        lobby->topBarTablet = &Rect(canvas, "TopBarTablet");
        lobby->bottomBar = &Rect(canvas, "BottomBar");
        lobby->teaserRotation = &Rect(canvas, "TeaserRotation");
        // The strip starts off screen with a y of 12, a value that a slide writing both
        // coordinates would lose. The shape test expects to find it at (0, 12) afterwards.
        lobby->teaserRotation->SetAnchoredPosition({LobbyScene::TeaserRotationHiddenX, 12});
        lobby->sideMenu = &features::lobby::BuildSideMenu(canvas);
        lobby->transitionContainer = &Object::Create("TransitionContainer", &canvas);
        transition = &Object::Create("Transition", &canvas).AddComponent<FakeTransition>();
        lobby->SetTransition(transition);
    }

    // Goes through the controller's own side menu, so it reads the position of the menu that the
    // lobby actually moves.
    double MenuX() const {
        return platform::ui::EnsureRect(lobby->SideMenu()->GetObject()).AnchoredPosition().x;
    }

    LobbyScene* lobby = nullptr;
    Object* content = nullptr;
    FakeTransition* transition = nullptr;
};

struct ShapeCase {
    std::string name;
    int width;
    int height;
    bool phone;
};

class FirstVersionShapes : public FirstVersionLobbyTest,
                           public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FirstVersionShapes, TheBarOfTheScreenShapeSlidesInSnappedWithTheStripAndTheMenu) {
    const auto& c = GetParam();
    Load(c.width, c.height);
    lobby->Activate();
    auto* chosen = c.phone ? lobby->topBarPhone : lobby->topBarTablet;
    auto* other = c.phone ? lobby->topBarTablet : lobby->topBarPhone;
    EXPECT_EQ(lobby->TopBar(), chosen);
    EXPECT_TRUE(chosen->GetObject().ActiveSelf());
    EXPECT_FALSE(other->GetObject().ActiveSelf());
    EXPECT_TRUE(content->ActiveSelf());
    // No frame has run since Activate, so the bars must still be at their hidden positions: the
    // activation starts the slide from there.
    EXPECT_EQ(chosen->AnchoredPosition().y, LobbyScene::TopBarHiddenY);
    EXPECT_EQ(lobby->bottomBar->AnchoredPosition().y, LobbyScene::BottomBarHiddenY);

    // A moment inside the slide. The top bar comes down from a positive y and the bottom bar up
    // from a negative one, so each must be strictly between its hidden position and 0, and on a
    // whole number.
    loop.RunFor(0.37);
    const double topY = chosen->AnchoredPosition().y;
    const double bottomY = lobby->bottomBar->AnchoredPosition().y;
    EXPECT_GT(topY, 0);
    EXPECT_LT(topY, LobbyScene::TopBarHiddenY);
    EXPECT_LT(bottomY, 0);
    EXPECT_EQ(topY, std::round(topY)) << "the bars snap to whole units";
    EXPECT_EQ(bottomY, std::round(bottomY));

    // Now 1.07 s after activation, by which time the bars, the strip and the menu have all
    // arrived. The menu rests at its collapsed position, which does not count as open.
    loop.RunFor(0.7);
    EXPECT_EQ(chosen->AnchoredPosition().y, 0);
    EXPECT_EQ(lobby->bottomBar->AnchoredPosition().y, 0);
    EXPECT_EQ(lobby->teaserRotation->AnchoredPosition(), (engine::Vector2{0, 12}))
        << "the strip moves along x only";
    EXPECT_EQ(MenuX(), features::lobby::SideMenu::CollapsedX);
    EXPECT_FALSE(lobby->SideMenu()->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Lobby, FirstVersionShapes,
                         ::testing::Values(ShapeCase{"Phone", 2340, 1080, true},
                                           ShapeCase{"Tablet", 1024, 768, false}),
                         CaseName{});

TEST_F(FirstVersionLobbyTest, LeavingForAGameMovesEverythingOutOnceTheArtworkIsUp) {
    Load(2340, 1080);
    lobby->Activate();
    // Lets the entrance finish, so the bar is at 0 before leaving and any movement seen later
    // belongs to the departure.
    loop.RunFor(1.1);
    int completed = 0;
    lobby->Deactivate([&] { ++completed; }, Game("book"));
    loop.RunFor(0.5);
    EXPECT_EQ(lobby->TopBar()->AnchoredPosition().y, 0) << "nothing moves before the artwork";
    EXPECT_TRUE(content->ActiveSelf());

    transition->Loaded();
    EXPECT_EQ(transition->calls,
              (std::vector<std::string>{"load book", "show background", "show icon"}));
    // The content disappears with the notification itself, while the bars, strip and menu still
    // need the following 1.1 s to slide out before the callback is checked.
    EXPECT_FALSE(content->ActiveSelf());
    loop.RunFor(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lobby->TopBar()->AnchoredPosition().y, LobbyScene::TopBarHiddenY);
    EXPECT_EQ(lobby->bottomBar->AnchoredPosition().y, LobbyScene::BottomBarHiddenY);
    EXPECT_EQ(lobby->teaserRotation->AnchoredPosition().x, LobbyScene::TeaserRotationHiddenX);
    EXPECT_EQ(MenuX(), features::lobby::SideMenu::HiddenX);

    // Here the transition is handed back to the lobby, as on a return from a game. The content has
    // to be visible again straight away, without a frame in between.
    lobby->Activate(transition);
    EXPECT_TRUE(content->ActiveSelf()) << "coming back shows the content again";
}

}  // namespace
}  // namespace lobbyscenetest
