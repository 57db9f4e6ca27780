// The clubs overlay's controller: the page and popups by membership status, the "goto" tabs,
// back navigation, the level and rank celebrations and the reload after a ban.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/ClubsInfoVideo.h"
#include "features/social/clubs/ClubsScene.h"
#include "features/social/clubs/PopupLayouts.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Runs the clubs overlay's controller on a hand-built tree of pages, tabs and buttons and checks
// where it leads the player. The derived class makes Initialize callable from the tests. States go
// in through Take, the loop then runs so that the switch of views can finish, and the outcome is
// read from the active views, the popups, the recorded scene addresses and the requests sent.
// Order matters: a test that opens the scene first sees its reaction to an update, one that takes
// the state first sees how it opens.
class OpenedClubsScene : public Clubs::ClubsScene {
public:
    using ClubsScene::Initialize;
};

// Swaps the first occurrence of `from`, which must be in the text. If it is missing, find returns
// npos and replace throws std::out_of_range, so a test cannot go on with a state that was never
// patched.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A club of rank `rank` at level `level` on a path of three ranks.
std::string RankedState(int rank, int level, const std::string& users = "[]") {
    // The closing brace in the pattern matters: the path's own "rank": 2 is followed by a comma
    // and is passed by, so the club's rank is the one replaced. RankedState(3, 11) turns it into
    // "rank": 3, "rankLevel": 11}.
    return Replaced(
        StateJson(0, "club-1", users,
                  R"("RankPath": [{"rank": 1, "levelMin": 1, "levelMax": 5},
        {"rank": 2, "levelMin": 6, "levelMax": 10}, {"rank": 3, "levelMin": 11}])"),
        R"("rank": 2})",
        R"("rank": )" + std::to_string(rank) + R"(, "rankLevel": )" + std::to_string(level) + "}");
}

// Holds two nested view managers, one for the pages and one for the tabs inside the main page,
// which is why the active page and the active tab are read apart. Scenes that the controller asks
// for are not opened; their addresses are collected in `scenes`.
class ClubsSceneTest : public ClubsTest {
protected:
    ClubsSceneTest() {
        // Starts from the services already set and changes one of them, so the rest stay as they
        // were.
        Clubs::Feature::Services services = Clubs::Feature::GetServices();
        services.showPopupScene = [this](const std::string& address,
                                         std::optional<foundation::SceneParameter>) {
            scenes.push_back(address);
        };
        Clubs::Feature::SetServices(std::move(services));
        Object& root = Scene().CreateObject("Clubs");
        // Woken once built, as a loaded scene is.
        root.SetActive(false);
        scene = &root.AddComponent<OpenedClubsScene>();
        Object& pagesObject = Object::Create("Pages", &root);
        for (const char* name : {Clubs::ClubsScene::InfoPage, Clubs::ClubsScene::SearchPage,
                                 Clubs::ClubsScene::CreatePage, Clubs::ClubsScene::MainPage}) {
            AddPage(pagesObject, name);
        }
        // The tabs hang below the main page, which is found by name, so the pages have to be
        // created first.
        Object& tabsObject = Object::Create("Tabs", pagesObject.Find(Clubs::ClubsScene::MainPage));
        for (const char* name : {"club Info", "messages", "challenges", "ranks", "rudevav"}) {
            AddPage(tabsObject, name);
        }
        // Added once the tabs exist, because the next line looks one of them up by name.
        tabs = &tabsObject.AddComponent<ui::SwitchViewManager>();
        tabs->SetInitialActiveView(tabs->GetView("club Info"));
        pages = &pagesObject.AddComponent<ui::SwitchViewManager>();
        pages->SetInitialActiveView(pages->GetView(Clubs::ClubsScene::InfoPage));
        scene->subViews = pages;
        scene->clubMainView = tabs;
        // Goes over the addresses of the members, so each new button is stored in its own field.
        for (auto** button : {&create, &find, &search}) {
            *button = &Object::Create("Button", &root).AddComponent<ui::DefaultButton>();
        }
        scene->createButton = create;
        scene->findButton = find;
        scene->searchButton = search;
        root.SetActive(true);
    }

    // The object's name is what GetView finds the view by and what ActivePage and ActiveTab
    // report.
    static void AddPage(Object& parent, const char* name) {
        Object& page = Object::Create(name, &parent);
        page.AddComponent<platform::ui::CanvasGroup>();
        page.AddComponent<ui::SwitchViewController>();
    }

    void Open(foundation::SceneParameter parameter = {}) {
        scene->Initialize(parameter);
        loop.RunFor(1);
    }
    std::string ActivePage() const {
        // There may be no active view, so the pointer is checked before the name is read.
        auto* view = pages->ActiveView();
        return view ? view->GetObject().Name() : "";
    }
    std::string ActiveTab() const {
        auto* view = tabs->ActiveView();
        return view ? view->GetObject().Name() : "";
    }
    // Counts the requests for the player's clubs state over the whole test. The result is a
    // running total: the ban test expects 0, then 1, then 2.
    std::size_t Reloads() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            count += Path(i) == "clubs/user/get" ? 1 : 0;
        }
        return count;
    }

    OpenedClubsScene* scene = nullptr;
    ui::SwitchViewManager* pages = nullptr;
    ui::SwitchViewManager* tabs = nullptr;
    ui::DefaultButton* create = nullptr;
    ui::DefaultButton* find = nullptr;
    ui::DefaultButton* search = nullptr;
    std::vector<std::string> scenes;
};

TEST_F(ClubsSceneTest, TheStatusPicksThePageAndItsNotification) {
    Open();
    using Layouts = Clubs::PopupLayouts;
    struct Case {
        int status;
        const char* page;
        std::vector<std::string> messages;
    };
    // Status 0 is a member and gets the main page. The others stay on the info page, where a
    // pending request (1) and a rejected one (3) also bring a popup, while 2 and 4 bring none.
    const Case cases[] = {
        {0, "Club Main View", {}},
        {1, "Club Info", {Layouts::NotificationRequestPending().Message}},
        {3, "Club Info", {Layouts::JoinRequestRejected(nullptr, [] {}).Message}},
        {2, "Club Info", {}},
        {4, "Club Info", {}},
    };
    for (const auto& c : cases) {
        // The cases share one open scene, so popups of the case before must not count for this
        // one.
        popups.clear();
        Take(StateJson(c.status, c.status == 0 ? "club-1" : ""));
        loop.RunFor(1);
        EXPECT_EQ(ActivePage(), c.page) << c.status;
        EXPECT_EQ(PopupMessages(), c.messages) << c.status;
    }
}

TEST_F(ClubsSceneTest, LeavingTheClubForgetsThePageHistory) {
    Open();
    // Moves to the main page first, so that there is a page in the history that could be returned
    // to.
    Take(StateJson(0, "club-1"));
    loop.RunFor(1);
    Take(StateJson(2));
    loop.RunFor(1);
    EXPECT_EQ(ActivePage(), "Club Info");
    EXPECT_FALSE(pages->ActivatePreviousView()) << "back must not return into the club";
}

TEST_F(ClubsSceneTest, GotoOpensTheNamedTabInAnyCaseAndTheOverviewOtherwise) {
    // "overview" and "shop" name no tab and both fall back to the club's info tab.
    const std::pair<const char*, const char*> cases[] = {
        {"Rudevav", "rudevav"}, {"MESSAGES", "messages"},  {"challenges", "challenges"},
        {"ranks", "ranks"},     {"overview", "club Info"}, {"shop", "club Info"}};
    for (const auto& [value, tab] : cases) {
        EXPECT_EQ(Clubs::ClubsScene::GotoTab(value), tab) << value;
    }
    // Taken before the scene opens, so membership is known when the "goto" parameter is applied
    // and the main page with its tabs can be shown.
    Take(StateJson(0, "club-1"));
    Open(foundation::SceneParameter("goto", std::string("Rudevav")));
    EXPECT_EQ(ActiveTab(), "rudevav");
    EXPECT_EQ(Clubs::ClubsScene::Current(), scene);
    EXPECT_EQ(scene->ShownViewName(), "rudevav") << "the tab, not its page";
    // The slug is made from the page's name in lower case with an underscore for the space:
    // "Create Club" ends up as create_club.
    EXPECT_EQ(Clubs::ClubsScene::HeaderSlug("Create Club"), "clubs.header_text_create_club");
}

TEST_F(ClubsSceneTest, BackReturnsToThePreviousPageOfAPlayerWithoutAClub) {
    Take(StateJson(2));
    Open();
    // Creating a club takes level 10, the number in the popup below: 12 passes and 3 does not.
    level = 12;
    scene->CreateClub();
    loop.RunFor(1);
    EXPECT_EQ(ActivePage(), "Create Club");
    EXPECT_EQ(scene->ShownViewName(), "create club");
    // The history is the info page and then the create page, so back has a page to return to and
    // does not close the overlay.
    scene->BackOrClose();
    loop.RunFor(1);
    EXPECT_EQ(ActivePage(), "Club Info");

    level = 3;
    // With the level too low the page must not change; the popup is the one reaction.
    scene->CreateClub();
    loop.RunFor(1);
    EXPECT_EQ(ActivePage(), "Club Info");
    EXPECT_EQ(
        PopupMessages(),
        std::vector<std::string>{Clubs::PopupLayouts::NotificationLevelTooLowToCreate(10).Message});
}

TEST_F(ClubsSceneTest, TheFirstUpdateRecordsLevelAndRankAndLaterGainsCelebrate) {
    Open();
    // With nothing to compare to, level 7 and rank 2 are stored in silence. Otherwise a player
    // would be congratulated on old progress when opening the clubs.
    Take(RankedState(2, 7));
    loop.RunFor(1);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(Clubs::Feature::LastLevel(), 7);
    EXPECT_EQ(Clubs::Feature::LastRank(), 2);

    // Level 7 to 11 and rank 2 to 3 both rise, so both scenes are asked for, the level's before
    // the rank's.
    Take(RankedState(3, 11));
    loop.RunFor(1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"clubs/scenes/LevelUp", "clubs/scenes/RankUp"}));

    scenes.clear();
    Take(RankedState(2, 7));
    loop.RunFor(1);
    EXPECT_TRUE(scenes.empty()) << "a lower level or rank celebrates nothing";
}

TEST_F(ClubsSceneTest, ALeaderSeesOneAcceptPopupPerUpdateForTheFirstRequester) {
    Open();
    const std::string users = "[" + MemberJson(Me, 0, 0) + ", " + MemberJson("req-1", 1) + ", " +
                              MemberJson("req-2", 1) + "]";
    // The state also carries the player's own entry in its short form. It is swapped for the
    // leader's entry so that it agrees with the member list.
    const std::string leader =
        Replaced(RankedState(2, 7, users), MemberJson(Me, 0), MemberJson(Me, 0, 0));
    // The same state is taken twice: the popup has to come back with the second update, and req-2
    // must not add one of its own while req-1 is waiting.
    for (int update = 0; update < 2; ++update) {
        popups.clear();
        Take(leader);
        loop.RunFor(1);
        ASSERT_EQ(popups.size(), 1u) << update;
        // The callbacks are left empty because the message text is all that is compared.
        EXPECT_EQ(
            popups[0].Message,
            Clubs::PopupLayouts::AcceptMember(feature->GetClubMember("req-1"), {}, {}).Message);
    }
}

TEST_F(ClubsSceneTest, ABanDisablesTheButtonsUntilItEndsAndItsEndReloadsOnce) {
    Open();
    // Adds an end of the ban one hour after Now to a state that has none.
    const std::string banned =
        Replaced(StateJson(5), R"("status": 5)",
                 R"("status": 5, "bannedUntil": )" + std::to_string(Now + 3600));
    Take(banned);
    loop.RunFor(1);
    EXPECT_EQ(PopupMessages(), std::vector<std::string>{
                                   Clubs::PopupLayouts::NotificationBanned(Now + 3600).Message});
    // Joined by && here and by || after the ban, so this check needs all three buttons disabled
    // and the later one needs none of them disabled.
    EXPECT_TRUE(create->Disabled() && find->Disabled() && search->Disabled());
    EXPECT_EQ(Reloads(), 0u);

    // One second past the end. The state still says status 5, so the server clock alone decides
    // that the ban is over.
    serverTime = Now + 3601;
    // The ended ban arrives three times but may be reloaded once. A reload for each arrival could
    // go round in circles as long as the answers still carry the old ban.
    for (int update = 0; update < 3; ++update) {
        Take(banned);
        loop.RunFor(1);
    }
    EXPECT_FALSE(create->Disabled() || find->Disabled() || search->Disabled());
    EXPECT_EQ(Reloads(), 1u) << "one reload per ban end";

    AnswerNext(DataAnswer(banned));
    Take(StateJson(5));
    loop.RunFor(1);
    EXPECT_EQ(Reloads(), 2u) << "a ban without an end counts as ended";
}

}  // namespace
}  // namespace clubstest

namespace clubstest {
namespace {

TEST(ClubsInfoVideoTest, TheVideoIsTheLocalesElseTheBritishOne) {
    // fr_FR has no entry and takes v-en. When en_GB is missing as well, the result is nullopt and
    // not the video of some other locale.
    const std::map<std::string, std::string> ids{{"en_GB", "v-en"}, {"de_DE", "v-de"}};
    EXPECT_EQ(Clubs::ClubsInfoVideo::VideoId(ids, "de_DE"), "v-de");
    EXPECT_EQ(Clubs::ClubsInfoVideo::VideoId(ids, "fr_FR"), "v-en");
    EXPECT_EQ(Clubs::ClubsInfoVideo::VideoId({{"de_DE", "v-de"}}, "fr_FR"), std::nullopt);
}

}  // namespace
}  // namespace clubstest
