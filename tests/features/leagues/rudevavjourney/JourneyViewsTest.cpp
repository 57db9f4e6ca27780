// The journey's views on a manual clock: the map layout from a pack's "map_prefab", the node
// spots by status, the star rating, and the game teaser: its views by journey status, its map
// packs, the tasks of a chosen node and what pushes and collections do to a task view.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/leagues/rudevavjourney/GameTeaser.h"
#include "features/leagues/rudevavjourney/JourneyFixture.h"
#include "features/leagues/rudevavjourney/Map.h"
#include "features/leagues/rudevavjourney/MapBundle.h"
#include "features/leagues/rudevavjourney/Node.h"
#include "features/leagues/rudevavjourney/RudevavJourneyButton.h"
#include "features/leagues/rudevavjourney/RudevavJourneyContent.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLine.h"
#include "features/leagues/rudevavjourney/StarBar.h"
#include "features/leagues/rudevavjourney/Task.h"
#include "foundation/assets/AssetTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/ProgressBar.h"

namespace journeytest {
namespace {

using platform::engine::Object;
using RudevavJourney::BuildMapLayout;
using RudevavJourney::GameTeaser;
using RudevavJourney::MapBundle;
using RudevavJourney::Task;
using PackRef = MapBundle::PackRef;
// One day after the clock's start, much longer than the few seconds the tests run for, so a
// journey doesn't expire in the middle of a test.
constexpr std::int64_t JourneyViewsTestFuture = Epoch + 86400;

// Makes one spot for each index, each at the origin with two stars, since the tests here match
// spots by index and don't look at positions. Layout({1, 9}) gives two spots, for nodes 1 and 9.
std::string Layout(const std::vector<int>& indices) {
    std::string spots;
    for (int index : indices) {
        spots += (spots.empty() ? "" : ", ") + std::string(R"({"nodeIndex": )") +
                 std::to_string(index) + R"(, "x": 0, "y": 0, "stars": 2})";
    }
    return R"({"nodes": [)" + spots + "]}";
}

// The id also goes into the title, so task 11 shows up as "Spin 11" in the player lines. Without
// rewards the array is present but empty.
std::string TaskJson(int id, int status, int progress, bool rewards = true) {
    return R"({"id": )" + std::to_string(id) + R"(, "status": )" + std::to_string(status) +
           R"(, "type": "spin-count", "progress": )" + std::to_string(progress) +
           R"(, "i18nTitle": "Spin )" + std::to_string(id) + R"(", "rewards": )" +
           (rewards ? R"([{"type": "chips", "amount": "5000"}])" : "[]") + "}";
}

// This answer's payload key is a lower-case data, unlike the Data that Envelope writes, so the two
// can't be swapped.
std::string Tasks(const std::vector<std::string>& tasks) {
    return R"({"status": 200, "data": [)" + Join(tasks) + "]}";
}

// Derives from AssetLayerTest and not from JourneyTest, so it uses the base's loop and clock and
// installs the Unix clock and the journey services itself.
class JourneyViewsTest : public assettest::AssetLayerTest {
protected:
    // The order counts: the base is set up first, skins and content are chosen before Start, and
    // the clock and both sets of services are in place before the feature gets its first frame.
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("default", "default");
        UseContent({});
        Start();
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Epoch)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(clock.Now()));
        });
        MapBundle::Services packs;
        // Makes a new pack at each call, even for an address seen before, so the size of made is
        // the number of loads. The vector owns the packs and drops none during a test, which keeps
        // the pointers handed out valid.
        packs.loadBundle = [this](std::string address) -> platform::engine::Task<PackRef> {
            made.push_back(std::make_unique<platform::content::ContentPack>(
                address, "mem:" + address, 1, nullptr,
                std::vector<platform::content::LocationPtr>{}));
            co_return PackRef(made.back().get());
        };
        // Just notes the name. The pack itself stays in made, so a release can be checked without
        // anything being freed.
        packs.releaseBundle = [this](const platform::content::ContentPack* pack) {
            released.push_back(pack->Name());
        };
        packs.loadSprite = [](const platform::content::ContentPack&,
                              std::string) -> platform::engine::Task<platform::ui::SpriteRef> {
            co_return nullptr;
        };
        // Looks the layout up by pack name and ignores which text was asked for. A pack without an
        // entry in layouts gives nullopt, and testing count first keeps the lookup from inserting
        // an empty one.
        packs.loadText = [this](const platform::content::ContentPack& pack,
                                std::string) -> platform::engine::Task<std::optional<std::string>> {
            co_return layouts.count(pack.Name()) ? std::optional(layouts[pack.Name()])
                                                 : std::nullopt;
        };
        MapBundle::SetServices(std::move(packs));
        Feature::Services services;
        services.playGame = [this](const std::string& slug) { playedGames.push_back(slug); };
        // Reports true whatever the need is, so the amount asked for is what a test can check.
        services.tryJokerBailout = [this](std::int32_t needed) {
            bailouts.push_back(needed);
            return true;
        };
        Feature::SetServices(std::move(services));
        feature =
            &loop.Scenes().ActiveScene().CreateObject("RudevavJourney").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The hooks capture the fixture, so they are removed before the base tears its part down.
    // Objects destroyed from there on meet empty services.
    void TearDown() override {
        MapBundle::SetServices({});
        Feature::SetServices({});
        foundation::UnixTime::SetClock({});
        AssetLayerTest::TearDown();
    }

    // Runs two frames after setting the status, unlike the fixture of the same purpose in
    // JourneyTest, so that views and pack loads that follow a status can catch up before the test
    // looks.
    void SetStatus(const std::string& data) {
        feature->SetStatusData(
            json::Read<StatusResponse>(json::Value::Parse(R"({"Data": )" + data + "}")));
        loop.RunFrames(2);
    }
    // Activates the teaser by hand and runs two frames so that it can build its view. The callers
    // set a status first, so it opens on a known one.
    GameTeaser& MakeTeaser() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Teaser");
        RudevavJourney::BuildGameTeaser(root);
        auto& teaser = *root.GetComponent<GameTeaser>();
        teaser.Activate();
        loop.RunFrames(2);
        return teaser;
    }
    // One captured line may itself contain newlines, as the count mismatch message does, and still
    // counts as one.
    long Errors(const std::string& text) const {
        const auto errors = Texts(platform::engine::LogLevel::Error);
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    // Returns -1 when nothing was sent to the path, which can't be mistaken for a node because the
    // tests number nodes from 1.
    int LastBodySlug(const std::string& path) const {
        for (auto it = backend->sent.rbegin(); it != backend->sent.rend(); ++it) {
            if (it->url == std::string(ApiUrl) + path) {
                return static_cast<int>(json::Value::Parse(it->body)["slug"].AsInt64());
            }
        }
        return -1;
    }
    // An empty reference counts as not shown. ActiveSelf is the object's own flag, so a hidden
    // parent doesn't change the result.
    static bool Shown(const platform::engine::Ref<Object>& object) {
        return object && object->ActiveSelf();
    }

    // Constructed with the fixture and so before SetUp creates the feature, which means that a
    // request from the feature's first frame already finds it.
    std::optional<testsupport::HeldExchanges> backend{std::in_place, loop, ApiUrl};
    Feature* feature = nullptr;
    std::vector<std::unique_ptr<platform::content::ContentPack>> made;
    std::vector<std::string> released;
    // The keys are the addresses the packs are loaded by: the folder followed by the map's name
    // from the status. Map "a" is therefore found under "rudevavjourney/a".
    std::map<std::string, std::string> layouts{
        {"rudevavjourney/a", Layout({1, 2, 3})},
        {"rudevavjourney/b", Layout({1, 2, 3})},
        {"rudevavjourney/c", Layout({1, 2, 3})},
    };
    std::vector<std::string> playedGames;
    std::vector<std::int32_t> bailouts;
};

TEST_F(JourneyViewsTest, AMapLaysEachSpotsNodeAndLogsACountMismatchOnce) {
    SetStatus(StatusData(2, "a", 4, 0, 0, JourneyViewsTestFuture));
    Object& parent = loop.Scenes().ActiveScene().CreateObject("Holder");
    auto* map = BuildMapLayout(parent, "a", Layout({1, 2, 9}));
    ASSERT_NE(map, nullptr);
    // Four entries meet three spots with each kind of misfit: index 1 comes twice, index 3 has no
    // spot, and the spot for index 9 has no entry. Matching goes by index, so the first spot takes
    // status 2 from the first entry for index 1 and not the 3 from the last.
    map->SetNodeDatas(json::Parse<std::vector<RudevavJourney::NodeData>>(
        "[" +
            Join({Node(1, 2, "task-game"), Node(2, 0, "task-game"), Node(3, 0, "task-game"),
                  Node(1, 3, "task-game")}) +
            "]",
        "test"));
    ASSERT_EQ(map->Nodes().size(), 3u);
    EXPECT_EQ(map->Nodes()[0]->Data()->Status(), RudevavJourney::Enums::NodeStatus::Running)
        << "the first data of an index";
    EXPECT_TRUE(map->Nodes()[1]->Data().has_value());
    EXPECT_FALSE(map->Nodes()[2]->Data().has_value()) << "index 9 has no data";
    EXPECT_EQ(Errors("Node count mismatch in Rudevav Journey Map!\nNodes in map: 3. Nodes from "
                     "Server: 4.\nProceeding with the nodes that exist in the map prefab."),
              1);

    // The event carries the node's index and not its place in the list: the node at position 0
    // reports 1.
    std::vector<int> selected;
    map->OnNodeSelected.Subscribe([&](int index) { selected.push_back(index); });
    map->Nodes()[0]->button->Clicked.Raise();
    EXPECT_EQ(selected, std::vector<int>{1});

    // Three ways to be unusable: text that doesn't parse, an object without nodes, and an array
    // where an object is needed. Each one gives null and one error line, hence the count of 3.
    for (const auto* bad : {"not json", R"({"spots": []})", "[1, 2]"}) {
        EXPECT_EQ(BuildMapLayout(parent, "bad", bad), nullptr) << bad;
    }
    EXPECT_EQ(Errors("Journey map layout bad"), 3);
}

TEST_F(JourneyViewsTest, NodesShowTheirStatus) {
    // An empty starsNeeded means that the text isn't checked for that case, not that it has to be
    // empty.
    struct Case {
        const char* name;
        std::string node;
        bool grey, clickable, blocked, highlight, notification, finished;
        std::string starsNeeded;
    };
    // After the type, Node's numbers are the total, achieved and collected stars. In both running
    // cases the total is 2: with 2 achieved nothing is left to earn and the notification shows,
    // while with 0 achieved and 1 collected one star is left and the highlight shows. The locked
    // case has 1 achieved star, so it notifies although it can't be clicked.
    const Case cases[] = {
        {"restricted", Node(1, 1, "task-game", 2, 0, 0), true, false, true, false, false, false,
         "3/10"},
        {"locked with stars waiting", Node(1, 0, "task-game", 2, 1, 0), true, false, false, false,
         true, false, ""},
        {"running, all earned", Node(1, 2, "task-game", 2, 2, 0), false, true, false, false, true,
         false, ""},
        {"running, stars to earn", Node(1, 2, "task-game", 2, 0, 1), false, true, false, true,
         false, false, ""},
        {"finished", Node(1, 3, "task-game", 2, 0, 2), false, false, false, false, false, true, ""},
    };
    // The 3 collected stars are the first half of the restricted node's "3/10"; the second half is
    // the starsMin that Node writes.
    SetStatus(StatusData(2, "a", 12, 3, 0, JourneyViewsTestFuture));
    Object& parent = loop.Scenes().ActiveScene().CreateObject("Holder");
    for (const auto& c : cases) {
        // Each case gets a map of its own with a single spot, so nothing shown for one status can
        // carry over into the next.
        auto* map = BuildMapLayout(parent, c.name, Layout({1}));
        ASSERT_NE(map, nullptr);
        map->SetNodeDatas(
            json::Parse<std::vector<RudevavJourney::NodeData>>("[" + c.node + "]", "test"));
        auto& node = *map->Nodes()[0];
        EXPECT_EQ(node.IsGrey(), c.grey) << c.name;
        EXPECT_EQ(node.IsClickable(), c.clickable) << c.name;
        EXPECT_EQ(Shown(node.blockedStar), c.blocked) << c.name;
        EXPECT_EQ(Shown(node.highlight), c.highlight) << c.name;
        EXPECT_EQ(Shown(node.notification), c.notification) << c.name;
        EXPECT_EQ(Shown(node.taskFinished), c.finished) << c.name;
        if (!c.starsNeeded.empty()) {
            EXPECT_EQ(node.starsNeeded->GetText(), c.starsNeeded) << c.name;
        }
    }
}

TEST_F(JourneyViewsTest, AStarBarLightsTheRatingClampedToFive) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Bar");
    auto& bar = object.AddComponent<RudevavJourney::StarBar>();
    // The bar is added bare, so its five stars are created and registered here before the first
    // rating.
    for (int i = 0; i < 5; ++i) {
        bar.stars.emplace_back(Object::Create("Star", &object).AddComponent<platform::ui::Image>());
    }
    // 7 is cut to 5 and -1 is raised to 0. The ratings go down, up and down again on the same bar,
    // so a star left lit by the previous rating would be counted and fail the case.
    const std::pair<int, int> cases[] = {{7, 5}, {-1, 0}, {3, 3}, {0, 0}};
    for (const auto& [rating, lit] : cases) {
        bar.SetRating(rating);
        int full = 0;
        for (const auto& star : bar.stars) {
            // A lit star has alpha 1.0 and an unlit one 0.3. Both are compared exactly, so
            // SetRating has to set these values at once and not fade towards them.
            full += star->GetColor().a == 1.0 ? 1 : 0;
            EXPECT_TRUE(star->GetColor().a == 1.0 || star->GetColor().a == 0.3);
        }
        EXPECT_EQ(full, lit) << rating;
    }
}

TEST_F(JourneyViewsTest, TheTeaserShowsTheStartViewWithoutAJourneyAndReleasesEachReplacedMapPack) {
    SetStatus(StatusData(4, "", 0, 0, 0, 0));
    auto& teaser = MakeTeaser();
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::StartView);
    EXPECT_FALSE(Shown(teaser.mapTimer));

    // Each pass names another map, which makes the teaser load a new pack and let the previous one
    // go. After c just a and b are in released, in the order they were replaced.
    for (const char* map : {"a", "b", "c"}) {
        SetStatus(StatusData(
            2, map, 6, 0, 0, JourneyViewsTestFuture,
            {Node(1, 2, "task-game"), Node(2, 0, "task-game"), Node(3, 0, "task-game")}));
    }
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::MapView);
    EXPECT_TRUE(Shown(teaser.mapTimer));
    ASSERT_NE(teaser.CurrentMap(), nullptr);
    EXPECT_EQ(teaser.CurrentMap()->MapName, "c");
    EXPECT_EQ(released, (std::vector<std::string>{"rudevavjourney/a", "rudevavjourney/b"}));
    // The same map comes again with one more collected star. The teaser has to update without a
    // fourth load, so made stays at 3.
    SetStatus(
        StatusData(2, "c", 6, 1, 0, JourneyViewsTestFuture,
                   {Node(1, 2, "task-game"), Node(2, 0, "task-game"), Node(3, 0, "task-game")}));
    EXPECT_EQ(made.size(), 3u) << "the same map keeps its pack";

    // This status still names map c, so the start view has to follow from the status number and
    // not from an empty map name.
    SetStatus(StatusData(4, "c", 6, 1, 0, JourneyViewsTestFuture));
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::StartView);
    // The two frames let the destruction take effect before released is read.
    Object::Destroy(teaser.GetObject());
    loop.RunFrames(2);
    EXPECT_EQ(released.back(), "rudevavjourney/c") << "the last pack goes with the teaser";
}

TEST_F(JourneyViewsTest, ANodesTasksFillTheTaskViewsAndFollowTheirPushesAndCollections) {
    // Node 1 has a game for StartTask, and node 3 is a milestone without stars, so one status
    // serves both the task view and the milestone view.
    SetStatus(StatusData(2, "a", 6, 0, 0, JourneyViewsTestFuture,
                         {Node(1, 2, "task-game", 2, 0, 0, "slot-a"), Node(2, 0, "task-game"),
                          Node(3, 0, "reward-milestone", 0)}));
    auto& teaser = MakeTeaser();
    // The request carries the node's index as its slug. The answer is held back until the test
    // gives it, so the body can be checked first.
    teaser.NodeSelected(1);
    EXPECT_EQ(LastBodySlug("journey3/node/tasks/get"), 1);
    backend->Answer("journey3/node/tasks/get", Tasks({TaskJson(11, 0, 40), TaskJson(12, 1, 100)}));
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::TaskView);
    // The teaser has three task views whatever the answer holds. Two tasks fill the first two in
    // order and the third is hidden.
    ASSERT_EQ(teaser.tasks.size(), 3u);
    auto& running = *teaser.tasks[0];
    auto& achieved = *teaser.tasks[1];
    EXPECT_FALSE(teaser.tasks[2]->GetObject().ActiveSelf()) << "no third task";
    EXPECT_EQ(running.ActiveSubView(), Task::SubView::Running);
    // The bar runs from 0 to 1, so a progress of 40 becomes 0.4.
    EXPECT_FLOAT_EQ(running.progress->Progress(), 0.4F);
    EXPECT_EQ(achieved.ActiveSubView(), Task::SubView::Collectable);
    EXPECT_TRUE(achieved.taskCollectButton->Interactable());
    EXPECT_FALSE(running.taskCollectButton->Interactable());
    EXPECT_EQ(feature->ShownTasks().size(), 2u);

    // A push reaches a view with its task id, and the view ignores an id that isn't its own. The
    // loop runs before each reading so that a bar still in motion has time to settle.
    running.TaskProgress(99, 90);
    loop.RunFor(2);
    EXPECT_FLOAT_EQ(running.progress->Progress(), 0.4F) << "another task's push";
    // 150 is past the end of the bar and is held at 1.0. The task's data keeps the 40 it was
    // loaded with until a new answer replaces it.
    running.TaskProgress(11, 150);
    loop.RunFor(2);
    EXPECT_FLOAT_EQ(running.progress->Progress(), 1.0F);
    EXPECT_EQ(running.Data()->progress, 40) << "a push moves the bar only";

    // The slug sent is that of the node, 1, and not the task's id 12. The collection's answer
    // brings the new status, after which the tasks are fetched again; that is why a second answer
    // can be given, and it turns task 12 to status 2 and its view to Collected.
    achieved.Collect();
    EXPECT_EQ(LastBodySlug("journey3/node/task/collect"), 1);
    backend->Answer("journey3/node/task/collect",
                    Envelope(StatusData(2, "a", 6, 1, 0, JourneyViewsTestFuture)));
    backend->Answer("journey3/node/tasks/get", Tasks({TaskJson(11, 0, 50), TaskJson(12, 2, 100)}));
    EXPECT_EQ(achieved.ActiveSubView(), Task::SubView::Collected);
    EXPECT_TRUE(achieved.extraReward->ActiveSelf());
    EXPECT_EQ(feature->StarsCollected(), 1) << "the collection's answer is the status";

    // When the backend refuses the skip with 400, the bailout is asked for with the largest 32-bit
    // integer and not with the TaskFinish price of 10 from the status.
    running.SkipTask();
    backend->Answer("journey3/node/task/finish", R"({"status": 400})", 400);
    EXPECT_EQ(bailouts, std::vector<std::int32_t>{2147483647});

    // StartTask takes no node and uses the one selected last, here node 1 with its game "slot-a".
    teaser.StartTask();
    EXPECT_EQ(playedGames, std::vector<std::string>{"slot-a"});
    // A milestone node opens its own view at once, with no task answer given. Collecting then goes
    // back to the map before the collect request has been answered.
    teaser.NodeSelected(3);
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::MilestoneView);
    teaser.CollectMilestoneReward();
    EXPECT_EQ(teaser.ActiveView(), GameTeaser::View::MapView);
    EXPECT_EQ(LastBodySlug("journey3/node/reward/collect"), 3);
}

TEST_F(JourneyViewsTest, ThePlayerLinesFollowTheStatusAndTheShownTasksOnlyAsTheyChange) {
    std::vector<std::string> lines;
    // Both lines write into the same vector, so the final comparison also checks the order between
    // them.
    RudevavJourney::RudevavJourneyLine journey([&](const std::string& l) { lines.push_back(l); });
    RudevavJourney::JourneyTasksLine tasks([&](const std::string& l) { lines.push_back(l); });
    const auto update = [&] {
        journey.Update();
        tasks.Update();
    };
    // With no status set yet both objects have to stay silent, which also shows that Update can be
    // called before the journey is known.
    update();
    EXPECT_TRUE(lines.empty()) << "nothing before the first status";
    // The end lies 2 * 86400 + 4 * 3600 = 187200 seconds after Epoch, which the line reports as 2
    // days 4 hours.
    SetStatus(StatusData(2, "a", 12, 3, 0, Epoch + 2 * 86400 + 4 * 3600,
                         {Node(1, 2, "task-game", 2, 0, 0, "slot-a")}));
    update();
    // Time passes but the wording doesn't change, so the second update adds no line.
    loop.RunFor(3);
    update();
    auto& teaser = MakeTeaser();
    teaser.NodeSelected(1);
    backend->Answer("journey3/node/tasks/get", Tasks({TaskJson(11, 0, 40), TaskJson(12, 1, 100)}));
    update();
    // The pushed 60 appears in the line although the task's data isn't changed by a push, so the
    // line follows the shown progress. The second of the two updates below has nothing new to say
    // and adds nothing.
    teaser.tasks[0]->TaskProgress(11, 60);
    update();
    update();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Journey: Running on a | 3/12 stars | 2 days 4 hours left",
                         "Journey tasks: Spin 11 40%, Spin 12 achieved",
                         "Journey tasks: Spin 11 60%, Spin 12 achieved",
                     }));
}

// The same button is reused for all the cases, so each status has to replace what the previous one
// left on it.
TEST_F(JourneyViewsTest, TheJourneyButtonShowsTheStarsByStatusAndThePadlockBelowTheLevel) {
    struct Case {
        int status, collected;
        std::string label;
    };
    // With status 2 the label counts the stars until all 12 are collected and then offers the
    // collection. With 4 or 0 it offers a start, and the 3 collected stars don't matter.
    const Case cases[] = {
        {2, 3, "3/12"},
        {2, 12, "###rudevavjourney.milestoneview_collect###"},
        {4, 3, "###rudevavjourney.bottombar_start###"},
        {0, 3, "###rudevavjourney.bottombar_start###"},
    };
    Object& object = loop.Scenes().ActiveScene().CreateObject("JourneyButton");
    auto& button = object.AddComponent<RudevavJourney::RudevavJourneyButton>();
    // The parts are assigned by hand before the first SetStatus, because the button fills them in
    // when a status arrives.
    button.progress = &Object::Create("Progress", &object);
    button.label = &Object::Create("Label", &object).AddComponent<platform::ui::Text>();
    button.lockedLabel = &Object::Create("Locked", &object).AddComponent<platform::ui::Text>();
    for (const auto& c : cases) {
        SetStatus(StatusData(c.status, "a", 12, c.collected, 0, JourneyViewsTestFuture));
        EXPECT_EQ(button.label->GetText(), c.label) << c.status << " " << c.collected;
        EXPECT_TRUE(button.progress->ActiveSelf());
        EXPECT_FALSE(button.lockedLabel->GetObject().ActiveSelf());
    }
    // SetUp installs no level hook, so the feature works with its own fallback level, which has to
    // lie below these limits for the padlock to show. The button looks at them again when the
    // following status arrives, so they are set before it.
    feature->featureActivateLevel = 5;
    feature->featureUnlockLevel = 7;
    SetStatus(StatusData(2, "a", 12, 3, 0, JourneyViewsTestFuture));
    EXPECT_FALSE(button.progress->ActiveSelf());
    ASSERT_TRUE(button.lockedLabel->GetObject().ActiveSelf());
    // Searches for the level key and doesn't compare the whole text, so the rest of the label may
    // vary.
    EXPECT_NE(button.lockedLabel->GetText().find("###profile.level###"), std::string::npos);
}

}  // namespace
}  // namespace journeytest
