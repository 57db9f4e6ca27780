// The hall of fame's scenes on a manual clock: the ranking rows (place, value, avatar and club
// from the caches), the main scene's tabs, caches and details layout with its delayed rows and
// pages, a failed details answer, a scene closed before its answer, and the collect popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/network/ApiFixture.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/halloffame/CollectScene.h"
#include "features/social/halloffame/DetailsView.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/halloffame/HallOfFameMainScene.h"
#include "features/social/halloffame/HallOfFameSceneContent.h"
#include "features/social/halloffame/OverviewView.h"
#include "features/social/halloffame/RankingRow.h"
#include "features/social/halloffame/RewardDetailHeader.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/SwapButton.h"
#include "ui/SwapButtonGroup.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace halloffametest {
namespace {

namespace HallOfFame = features::social::HallOfFame;
namespace Clubs = features::social::Clubs;
namespace json = foundation::json;
using platform::engine::Object;

// Builds a JSON array of user entries with consecutive ids and positions. Items(2, 13) gives u13
// and u14 at positions 13 and 14, which continues a list of twelve; a count of 0 gives "[]".
std::string Items(int count, int from = 1) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string(R"({"RefType": "user", "RefId": "u)") +
                std::to_string(from + i) + R"(", "Value": 100, "Position": )" +
                std::to_string(from + i) + "}";
    }
    return text + "]";
}

// Each period becomes one ranking with three entries, so two periods make six rows. A period left
// out of the list is absent from the answer, not present and empty.
std::string Overview(const std::string& type, const std::vector<std::string>& periods) {
    std::string rankings;
    for (const auto& period : periods) {
        rankings += (rankings.empty() ? "" : ",") + std::string(R"({"Type": ")") + type +
                    R"(", "Period": ")" + period + R"(", "Items": )" + Items(3) + "}";
    }
    return R"({"status": 200, "data": {"Rankings": [)" + rankings + "]}}";
}

// The reward groups are written even when rewards is false, so a test can tell that HasRewards
// decides about the headers and not the presence of groups. The current item always stands at
// position 7, which the summary shows as "you: 7.".
std::string Detail(const std::string& period, int count, bool rewards, int groups = 2) {
    std::string rewardGroups;
    for (int g = 0; g < groups; ++g) {
        rewardGroups +=
            std::string(g ? "," : "") +
            R"({"PositionFrom": 1, "PositionTo": 3, "RewardItems": [{"type": "chips", "amount": "5"}]})";
    }
    return R"({"status": 200, "data": {"Ranking": {"Type": "winnings", "Period": ")" + period +
           R"(", "HasRewards": )" + (rewards ? "true" : "false") + R"(, "Items": )" + Items(count) +
           R"(}, "RewardGroups": [)" + rewardGroups +
           R"(], "CurrentItem": {"RefType": "user", "RefId": "me", "Value": 5, "Position": 7}}})";
}

// The using declarations bring the two inherited methods into the public section, so a test can
// call them directly in place of the scene handling.
template <class Controller>
class Opened : public Controller {
public:
    using Controller::Initialize;
    using Controller::OnRequestCloseScene;
};

// The constructor brings up the feature with an open clubs reward, and Open builds the main scene
// by hand on top of it. Nothing is answered by itself: a test triggers a request, checks it in
// sent, answers it by path and then lets frames or time pass before reading the views.
class HallOfFameScenesTest : public apitest::ApiTest {
protected:
    HallOfFameScenesTest() {
        // The caches are static and outlive a test, so they are emptied here and again in the
        // destructor; an entry left behind would fill rows early and suppress a load.
        core::data::AvatarDataCache::ResetForTesting();
        Clubs::ClubDataCache::ResetForTesting();
        HallOfFame::Feature::SetServices(
            {[this](const std::string& address, foundation::SceneParameter) {
                popups.push_back(address);
            }});
        feature = &Scene().CreateObject("HallOfFame").AddComponent<HallOfFame::Feature>();
        feature->featureName = "halloffame";
        loop.RunFrame();
        // The start-up task is not awaited. The following frame lets it send its status request,
        // which has to be in flight before AnswerJson can answer it.
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrame();
        AnswerJson(
            R"({"status": 200, "data": {"RankingStatus": [{"Type": "clubs", "HasOpenReward": true}]}})");
        loop.RunFrames(4);
    }
    ~HallOfFameScenesTest() override {
        // The installed lambda holds this fixture, so it must not stay in the feature's static
        // services beyond the fixture's life.
        HallOfFame::Feature::SetServices({});
        core::data::AvatarDataCache::ResetForTesting();
        Clubs::ClubDataCache::ResetForTesting();
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }
    template <class View>
    View& AddView(Object& parent, const std::string& name) {
        Object& page = Object::Create(name, &parent);
        page.AddComponent<platform::ui::CanvasGroup>();
        return page.AddComponent<View>();
    }
    // Wires the scene while its root is inactive, then activates it, initializes it and runs one
    // frame. On return the "Waiting" view is active and the winnings overview request is in
    // flight. The returned reference lives only as long as root.
    Opened<HallOfFame::MainScene>& Open() {
        root = &Scene().CreateObject("halloffame scene");
        root->SetActive(false);
        auto& main = root->AddComponent<Opened<HallOfFame::MainScene>>();
        Object& tabs = Object::Create("Tabs", root);
        main.menuButtons = &tabs.AddComponent<ui::SwapButtonGroup>();
        main.menuHighlighter = &Object::Create("Highlighter", &tabs);
        platform::ui::EnsureRect(*main.menuHighlighter);
        double y = 100;
        // The tabs end up at y 100 for winnings and y 20 for clubs. Badges are pushed in the same
        // order, so badges[0] belongs to winnings and badges[1] to clubs.
        for (const char* type : {"winnings", "clubs"}) {
            Object& object = Object::Create(type, &tabs);
            platform::ui::EnsureRect(object).SetAnchoredPosition({0, y});
            y -= 80;
            auto& tab = object.AddComponent<ui::SwapButton>();
            tab.defaultSwap = &Object::Create("Default", &object);
            tab.activeSwap = &Object::Create("Active", &object);
            main.badges.push_back(&Object::Create("Badge", &object));
        }
        Object& views = Object::Create("Views", root);
        auto& waiting = AddView<ui::SwitchViewController>(views, "Waiting");
        overview = &AddView<HallOfFame::OverviewView>(views, "winnings_overview");
        overview->slug = "winnings";
        for (auto* rows : {&overview->monthRows, &overview->weekRows, &overview->yearRows}) {
            // One row more per period than Overview supplies, so that hiding a surplus row can be
            // checked.
            for (int i = 0; i < 4; ++i) {
                Object& row = Object::Create("Row", &overview->GetObject());
                HallOfFame::BuildRankingRow(row);
                rows->push_back(row.GetComponent<HallOfFame::RankingRow>());
            }
        }
        details = &AddView<HallOfFame::DetailsView>(views, "winnings_details");
        // Builder functions stand in for prefabs; the view calls them for the rows, headers and
        // spacers it lays out under content.
        details->rowPrefab = &HallOfFame::BuildRankingRow;
        details->rewardsHeaderPrefab = &HallOfFame::BuildRewardHeader;
        details->rowSpacer = &HallOfFame::BuildRowSpacer;
        details->content = &Object::Create("Content", &details->GetObject());
        Object& player = Object::Create("PlayerRow", &details->GetObject());
        HallOfFame::BuildRankingRow(player);
        details->playerRow = player.GetComponent<HallOfFame::RankingRow>();
        auto& manager = views.AddComponent<ui::SwitchViewManager>();
        manager.SetInitialActiveView(&waiting);
        main.switchViewManager = &manager;
        root->SetActive(true);
        main.Initialize({});
        loop.RunFrame();
        return main;
    }
    // Answers the exchange of `path`; the cache loads in flight before it get an empty answer.
    void AnswerPath(const std::string& path, std::string body, int status = 200) {
        while (!pending.empty()) {
            // Requests are answered in the order they were sent, so the oldest open one sits
            // pending.size() places before the end: with five sent and two pending it is sent[3].
            // The first 25 characters of the URL are cut off to leave the path.
            const auto& request = sent.at(sent.size() - pending.size());
            if (request.url.substr(25) == path) {
                AnswerJson(std::move(body), status);
                loop.RunFrames(4);
                return;
            }
            // An answer always goes to the oldest request, so those ahead of the wanted one must
            // be finished first. They get an empty list, which also means that no avatar or club
            // data arrive through here.
            AnswerJson(R"({"status": 200, "data": []})");
        }
        ADD_FAILURE() << "no " << path << " in flight";
    }
    void AnswerOverview(std::string body) {
        AnswerPath("leaderboard2/ranking/overview", std::move(body));
    }
    void AnswerDetail(std::string body, int status = 200) {
        AnswerPath("leaderboard2/ranking/detail", std::move(body), status);
    }
    std::string PathOf(std::size_t i) const { return sent.at(i).url.substr(25); }
    std::string LastPath() const { return PathOf(sent.size() - 1); }
    json::Value LastBody() const { return json::Value::Parse(sent.back().body); }
    // The list's children as "H" (header), "R" (row) and "S" (spacer).
    std::string Layout() const {
        std::string layout;
        for (const auto* child : details->content->Children()) {
            // Whatever carries neither a row nor a header component counts as a spacer, so any
            // other child placed under content would show up as "S".
            layout += child->GetComponent<HallOfFame::RankingRow>()           ? "R"
                      : child->GetComponent<HallOfFame::RewardDetailHeader>() ? "H"
                                                                              : "S";
        }
        return layout;
    }
    std::string Active(const HallOfFame::MainScene& main) const {
        auto* view = main.switchViewManager->ActiveView();
        return view ? view->GetObject().Name() : "";
    }

    HallOfFame::Feature* feature = nullptr;
    // These pointers own nothing. They are null until Open sets them, and overview and details
    // point into the tree below root, so destroying root leaves all three dangling.
    Object* root = nullptr;
    HallOfFame::OverviewView* overview = nullptr;
    HallOfFame::DetailsView* details = nullptr;
    std::vector<std::string> popups;
};

TEST_F(HallOfFameScenesTest, APlaceTakesItsColourAndAMultiplierItsX) {
    struct Case {
        int place;
        std::string address;
    };
    // Place 4 is the first one without a colour of its own; it shares place_x with every later
    // place tested here.
    for (const Case& c :
         {Case{1, "halloffame/colors/place_1"}, Case{3, "halloffame/colors/place_3"},
          Case{4, "halloffame/colors/place_x"}, Case{40, "halloffame/colors/place_x"}}) {
        EXPECT_EQ(HallOfFame::RankingRow::PlaceColorAddress(c.place), c.address);
    }
    Object& object = Scene().CreateObject("Row");
    HallOfFame::BuildMultipliersRankingRow(object);
    auto& row = *object.GetComponent<HallOfFame::RankingRow>();
    HallOfFame::Item item;
    item.Position = 1250;
    item.Value = 25;
    // The second argument is the row's index in the list. Index 12 lies past the first ten, so the
    // row has its full scale at once, without a frame being run.
    row.Set(item, 12);
    EXPECT_EQ(row.place->PlainText(), "1250.");
    EXPECT_EQ(row.place->ColorAddress(), "halloffame/colors/place_x");
    EXPECT_EQ(row.amount->PlainText(), "25x");
    EXPECT_DOUBLE_EQ(object.GetTransform().LocalScale().x, 1);
}

TEST_F(HallOfFameScenesTest, RowsFillNameAndClubWhenTheCachesAnnounceThem) {
    Object& object = Scene().CreateObject("Row");
    HallOfFame::BuildClubsRankingRow(object);
    auto& row = *object.GetComponent<HallOfFame::ClubsRankingRow>();
    HallOfFame::Item item;
    item.RefType = "user";
    item.RefId = "u1";
    item.ClubId = "club-1";
    item.Position = 2;
    // Both caches are still empty, so the row has to start blank and fill in when the entries are
    // added. Index 0 also makes it start at scale 0.
    row.Set(item, 0);
    EXPECT_EQ(row.userName->PlainText(), "");
    EXPECT_FALSE(row.clubLogo->GetObject().ActiveSelf());
    auto avatar = std::make_shared<core::data::Avatar::AvatarData>();
    avatar->Name = "Ada";
    // The name is expected right after this call with no frame between, so the cache must notify
    // its rows synchronously. The same holds for the club below.
    core::data::AvatarDataCache::AddOrReplace("u1", avatar);
    EXPECT_EQ(row.userName->PlainText(), "Ada");
    auto club = std::make_shared<Clubs::PublicGetResponse::PublicClubData>();
    club->Name = "Aces";
    club->Logo = "logo_3";
    club->UserCurrent = 12;
    club->UserTotal = 30;
    Clubs::ClubDataCache::AddOrReplace("club-1", club);
    EXPECT_TRUE(row.clubLogo->GetObject().ActiveSelf());
    EXPECT_EQ(row.clubLogo->LogoSlug(), "logo_3");
    EXPECT_EQ(row.clubName->PlainText(), "Aces");
    EXPECT_EQ(row.memberCount->PlainText(), "12/30");
    // The first ten appear one after another.
    EXPECT_DOUBLE_EQ(object.GetTransform().LocalScale().x, 0);
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(object.GetTransform().LocalScale().x, 1);
}

TEST_F(HallOfFameScenesTest, TheOverviewLoadsOncePerVisitAndHidesAMissingPeriod) {
    auto& main = Open();
    EXPECT_EQ(LastPath(), "leaderboard2/ranking/overview");
    EXPECT_EQ(LastBody()["type"].AsString(), "winnings");
    EXPECT_EQ(Active(main), "Waiting");
    // The clubs badge comes from the status answered in the fixture's constructor, not from the
    // overview that is still open.
    EXPECT_TRUE(main.badges[1]->ActiveSelf());
    EXPECT_FALSE(main.badges[0]->ActiveSelf());
    AnswerOverview(Overview("winnings", {"week", "month"}));
    EXPECT_EQ(Active(main), "winnings_overview");
    // Two periods of three entries make the 6 rows. The fourth week row and all year rows have no
    // entry and are hidden.
    EXPECT_EQ(main.ShownSummary(), "winnings overview | 6 rows");
    EXPECT_FALSE(overview->weekRows[3]->GetObject().ActiveSelf());
    EXPECT_FALSE(overview->yearRows[0]->GetObject().ActiveSelf());
    // The highlighter moves over time, so the clock runs on before its position is read. It comes
    // to rest at 113, 13 above the winnings tab at 100.
    loop.RunFor(0.7);
    EXPECT_DOUBLE_EQ(platform::ui::EnsureRect(*main.menuHighlighter).AnchoredPosition().y, 113);
    const std::size_t before = sent.size();
    // Winnings is already loaded, so choosing its tab sends nothing; clubs is not, so it sends
    // exactly one request.
    main.OnTabMenuOption("winnings");
    EXPECT_EQ(sent.size(), before);
    main.OnTabMenuOption("clubs");
    EXPECT_EQ(sent.size(), before + 1);
    // An answer without rankings leaves the waiting view up and logs a message. Returning to
    // winnings afterwards shows the stored overview without asking again.
    AnswerOverview(R"({"status": 200, "data": {"Rankings": []}})");
    EXPECT_EQ(Active(main), "Waiting");
    EXPECT_TRUE(Logged("Overview answer without previews"));
    main.OnTabMenuOption("winnings");
    EXPECT_EQ(sent.size(), before + 1);
    EXPECT_EQ(Active(main), "winnings_overview");
}

TEST_F(HallOfFameScenesTest, DetailsLayOutHeadersRowsAndSpacerByCount) {
    // The member first is the layout right after the answer, later the one after 1.1 seconds, when
    // the delayed rows have been added.
    struct Case {
        int count;
        bool rewards;
        int groups;
        std::string first, later;
    };
    // At most ten rows come at once. With rewards, the second header follows the fourth row, or
    // the last row if there are fewer: 12 entries give H, 4 rows, H, 6 rows, S, and later 2 more
    // rows behind the spacer. Three entries get no spacer. With a single group the second header
    // is left out and a message is logged.
    const Case cases[] = {
        {3, true, 2, "HRRRH", "HRRRH"},
        {10, false, 2, "RRRRRRRRRR", "RRRRRRRRRR"},
        {12, true, 2, "HRRRRHRRRRRRS", "HRRRRHRRRRRRSRR"},
        {12, false, 2, "RRRRRRRRRR", "RRRRRRRRRRRR"},
        {5, true, 1, "HRRRRRS", "HRRRRRS"},
    };
    auto& main = Open();
    AnswerOverview(Overview("winnings", {"week", "month", "year"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The index within cases gives each case its own period, p0 to p4. A repeated period would
        // be shown from the stored details without a request, and AnswerDetail would find nothing
        // to answer.
        const std::string period = "p" + std::to_string(&c - cases);
        main.ShowDetails("winnings", period);
        EXPECT_EQ(LastPath(), "leaderboard2/ranking/detail");
        AnswerDetail(Detail(period, c.count, c.rewards, c.groups));
        EXPECT_EQ(Active(main), "winnings_details");
        EXPECT_EQ(Layout(), c.first);
        loop.RunFor(1.1);
        EXPECT_EQ(Layout(), c.later);
        // Open sets no period selector, so the view has to lay out its list without one.
        EXPECT_EQ(details->periodSelector, nullptr);
        EXPECT_TRUE(details->playerRow->GetObject().ActiveSelf());
    }
    EXPECT_TRUE(Logged("lack reward group 2"));
    EXPECT_EQ(main.ShownSummary(), "winnings p4 | 5 rows | you: 7.");
}

TEST_F(HallOfFameScenesTest, DetailsAreAskedOnceAndAnEmptyPageEndsPaging) {
    auto& main = Open();
    AnswerOverview(Overview("winnings", {"week"}));
    main.ShowDetails("winnings", "week");
    AnswerDetail(Detail("week", 12, true));
    loop.RunFor(1.1);
    details->OnScroll({0, 0.5});
    const std::size_t before = sent.size();
    // A position of 0.05 is close enough to the end to ask for the next page. The skip amount is
    // the number of rows already shown, 12 here and 14 after the page of two.
    details->OnScroll({0, 0.05});
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(LastPath(), "leaderboard2/ranking/items/get");
    EXPECT_EQ(LastBody()["skipAmount"].AsInt64(), 12);
    // The page is still unanswered, so scrolling further must not ask for the same entries twice.
    details->OnScroll({0, 0.02});
    EXPECT_EQ(sent.size(), before + 1);
    AnswerPath("leaderboard2/ranking/items/get",
               R"({"status": 200, "data": {"Items": )" + Items(2, 13) + "}}");
    EXPECT_EQ(details->RowCount(), 14);
    details->OnScroll({0, 0.05});
    EXPECT_EQ(LastBody()["skipAmount"].AsInt64(), 14);
    // An empty page marks the end of the list, and later scrolling sends nothing more.
    AnswerPath("leaderboard2/ranking/items/get", R"({"status": 200, "data": {"Items": []}})");
    const std::size_t ended = sent.size();
    details->OnScroll({0, 0.01});
    EXPECT_EQ(sent.size(), ended);
    // Switching to year and back costs one request, for year. Week returns from the stored details
    // including its paged entries: ten rows at once, and all 14 after the delay.
    main.ShowDetails("winnings", "year");
    AnswerDetail(Detail("year", 2, false));
    main.ShowDetails("winnings", "week");
    EXPECT_EQ(sent.size(), ended + 1);
    EXPECT_EQ(details->RowCount(), 10);
    loop.RunFor(1.1);
    EXPECT_EQ(details->RowCount(), 14);
}

TEST_F(HallOfFameScenesTest, AFailedDetailsAnswerKeepsWaitingAndChoosingAgainAsksAgain) {
    auto& main = Open();
    AnswerOverview(Overview("winnings", {"week"}));
    main.ShowDetails("winnings", "week");
    AnswerDetail(R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})", 500);
    EXPECT_EQ(Active(main), "Waiting");
    const std::size_t before = sent.size();
    // The failed answer was not stored, so choosing the same period sends a new details request
    // instead of showing an empty list.
    main.ShowDetails("winnings", "week");
    EXPECT_EQ(sent.size(), before + 1);
    EXPECT_EQ(LastPath(), "leaderboard2/ranking/detail");
}

TEST_F(HallOfFameScenesTest, ASceneClosedBeforeItsOverviewAnswerIsLeftAlone) {
    Open();
    // The overview request outlives the scene. AnswerOverview reports a failure if it is no longer
    // in flight, so the answer really does arrive after the destruction. The fixture's view
    // pointers must not be used from here on.
    Object::DestroyImmediate(*root);
    AnswerOverview(Overview("winnings", {"week"}));
    EXPECT_EQ(HallOfFame::MainScene::Current(), nullptr);
}

TEST_F(HallOfFameScenesTest, TheCollectPopupNamesThePlaceAndCollectsOnce) {
    Object& object = Scene().CreateObject("collect scene");
    object.SetActive(false);
    auto& popup = object.AddComponent<Opened<HallOfFame::CollectScene>>();
    Object& text = Object::Create("Place", &object);
    // The SkinableText goes onto the object before the LocalizedText, so it is already there when
    // the latter is added.
    text.AddComponent<foundation::SkinableText>();
    popup.place = &text.AddComponent<ui::LocalizedText>();
    object.SetActive(true);
    foundation::SceneParameter parameters("place", 22);
    parameters.Add("type", std::string("winnings"));
    popup.Initialize(parameters);
    // Counted after Initialize, so that only requests caused by closing are measured. The first
    // close sends the collect; the second comes while it is unanswered and must send nothing, or
    // the reward would be asked for twice.
    const std::size_t before = sent.size();
    popup.OnRequestCloseScene();
    popup.OnRequestCloseScene();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(LastPath(), "leaderboard2/ranking/rewards/collect");
    EXPECT_EQ(LastBody()["type"].AsString(), "winnings");
}

}  // namespace
}  // namespace halloffametest
