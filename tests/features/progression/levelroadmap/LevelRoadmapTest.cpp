// The level roadmap: the milestone map of a get answer (idle-slot a dot, repeated levels, empty
// milestones), the teaser that follows the answers, the level-up check, the road with its
// token (first look, the hop 12 -> 15 on the manual clock, the stored level lowered or below
// 1, a road that ends below the player), the slugs without a feature and the close at the
// road's end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/progression/levelroadmap/DotItem.h"
#include "features/progression/levelroadmap/LevelRoadmapLine.h"
#include "features/progression/levelroadmap/LevelsFixture.h"
#include "features/progression/levelroadmap/MilestoneItem.h"
#include "features/progression/levelroadmap/RoadmapList.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace levelroadmaptest {
namespace {

using namespace levelstest;

// Takes the same path as a served answer, text to JSON value to mapped struct, so the data tests
// below also cover how the fields of a body land in GetResponse.
LevelRoadmap::GetResponse Parsed(const std::string& body) {
    return foundation::json::Read<LevelRoadmap::GetResponse>(foundation::json::Value::Parse(body),
                                                             "test");
}

// Keeps the map's own iteration order, so comparing the result with a literal list checks the
// order of the levels as well as which ones are present.
std::vector<int> Levels(const LevelRoadmap::MilestoneMap& map) {
    std::vector<int> levels;
    for (const auto& [level, milestone] : map) {
        levels.push_back(level);
    }
    return levels;
}

// A level belongs to the first milestone that names it, even when that one is an idle slot. In the
// repeated case the idle slot takes level 8, so the clubs entry after it is dropped: the map ends
// at 5 while the road still runs to 8.
TEST(LevelRoadmapDataTest, TheMapLeavesOutIdleSlotsRepeatsAndEmptyMilestones) {
    // Here levels holds the keys of the map, empty the levels whose items array has no entry, last
    // the highest level in the map (0 for an empty map), and road the length of the road, which
    // counts idle slots too.
    const struct {
        const char* name;
        std::string body;
        std::vector<int> levels;
        std::vector<int> empty;
        int last;
        int road;
    } cases[] = {
        {"idle slot",
         Road({{5, "magic-wheel"}, {10, "idle-slot"}, {15, "trophy-shop"}}),
         {5, 15},
         {},
         15,
         15},
        {"repeated level keeps the first",
         Road({{5, "magic-wheel"}, {5, "trophy-shop"}, {8, "idle-slot"}, {8, "clubs"}}),
         {5},
         {},
         5,
         8},
        {"without items",
         R"({"data":{"milestones":[{"level":3,"items":[]},{"level":7,"items":[{"slug":"a"}]}],"countMilestones":2}})",
         {7},
         {3},
         7,
         7},
        {"only idle slots", Road({{10, "idle-slot"}}), {}, {}, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh controller per case, because a controller holds on to an earlier map when a
        // later answer brings no milestones.
        LevelRoadmap::LevelRoadmapDataController controller;
        controller.OnSuccessGet(Parsed(c.body));
        ASSERT_TRUE(controller.Milestones());
        EXPECT_EQ(Levels(*controller.Milestones()), c.levels);
        EXPECT_EQ(LevelRoadmap::BuildMilestoneMap(*controller.Data()->Milestones).empty, c.empty);
        EXPECT_EQ(controller.LastMilestoneLevel(), c.last);
        EXPECT_EQ(LevelRoadmap::RoadLength(*controller.Data()), c.road);
        // Being active follows countMilestones and not the map: the case with only an idle slot
        // has an empty map but a count of 1, and is still active.
        EXPECT_TRUE(controller.IsRoadmapActive());
    }
    // An answer without milestones keeps the map of the one before.
    LevelRoadmap::LevelRoadmapDataController controller;
    controller.OnSuccessGet(Parsed(Road({{5, "magic-wheel"}})));
    controller.OnSuccessGet(Parsed(R"({"data":{"countMilestones":0}})"));
    EXPECT_EQ(Levels(*controller.Milestones()), std::vector<int>{5});
    // The count comes from the newest answer even though the map is still the earlier one, so a
    // kept map alone does not make the roadmap active.
    EXPECT_FALSE(controller.IsRoadmapActive());
}

// Of the emulator's road, 5 carries the collected mark, and 10 is missing from the text because
// the idle slot never enters the map that the line is built from.
TEST(LevelRoadmapDataTest, TheLineNamesTheHopAndTheCollectedMilestones) {
    LevelRoadmap::LevelRoadmapDataController controller;
    controller.OnSuccessGet(Parsed(EmulatorRoad()));
    EXPECT_EQ(LevelRoadmap::LevelRoadmapLine::Text(12, 15, *controller.Milestones()),
              "Roadmap: 12 \u2192 15 | milestones 5 collected, 15, 20, 30");
}

class LevelRoadmapTest : public LevelsTest {
protected:
    // Dereferences the current overlay without a check, so call it only while the roadmap is open.
    LevelRoadmap::RoadmapList& List() { return *Roadmap()->list; }
    // Works only while the player stands below the end of the road. At the end, a tap on close
    // first sends another get and the scene stays open until that is answered.
    void CloseRoadmap() {
        Roadmap()->OnTapClose();
        loop.RunFor(0.5);
        ASSERT_EQ(Roadmap(), nullptr);
    }
};

// With no road passed, the start-up get stays in flight. The first half therefore checks the state
// before an answer, and the second half the state after a failed one.
TEST_F(LevelRoadmapTest, WithoutAnAnswerThereIsNoTeaserAndNoMilestone) {
    StartRoadmap(std::nullopt);
    EXPECT_FALSE(feature->GetFeatureTeaser());
    EXPECT_FALSE(feature->DataController()->IsMilestoneLevel());
    // The IsMilestoneLevel call just above writes this line itself, so exactly one call has to
    // give exactly one line.
    EXPECT_EQ(Lines("IsMilestoneLevel - Milestones is null!"), 1U);
    AnswerRoad("{}", 500);
    EXPECT_FALSE(feature->GetFeatureTeaser());
    // After the failed get there is still no map, so the check must treat the level as no
    // milestone and open nothing.
    feature->OnLevelUpCheck();
    loop.RunFrames(5);
    EXPECT_EQ(Roadmap(), nullptr);
}

// The first road lists a milestone but carries an explicit count of 0, which shows that the teaser
// looks at the count and not at the list. The second get is answered with the emulator's road,
// whose count is 5.
TEST_F(LevelRoadmapTest, TheTeaserFollowsTheCountOfMilestones) {
    StartRoadmap(Road({{5, "magic-wheel"}}, 0));
    EXPECT_FALSE(feature->GetFeatureTeaser());
    feature->DataController()->RequestGet();
    AnswerRoad();
    const auto teasers = feature->GetFeatureTeaser();
    ASSERT_TRUE(teasers);
    ASSERT_EQ(teasers->size(), 1U);
}

// Level 14 has no milestone, and 10 has only an idle slot, which the map leaves out. The level
// that opens the roadmap comes last, since the scene stays open and would make a later case
// without one fail.
TEST_F(LevelRoadmapTest, OnlyAMilestoneLevelOpensTheRoadmapAfterALevelUp) {
    StartRoadmap();
    for (const auto& [level, opens] :
         {std::pair{14, false}, std::pair{10, false}, std::pair{15, true}}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        feature->OnLevelUpCheck();
        loop.RunFrames(5);
        EXPECT_EQ(Roadmap() != nullptr, opens);
    }
}

// No level has been stored yet, and that is not the same as a stored 0: a missing value starts the
// token on the player's level, 12, with no hop, while a stored 0 is raised to 1 and gives a hop.
TEST_F(LevelRoadmapTest, TheFirstLookStandsTheTokenOnThePlayersLevel) {
    StartRoadmap();
    ASSERT_NE(OpenRoadmap(), nullptr);
    auto& list = List();
    ASSERT_TRUE(list.IsBuilt());
    // One node per level from 1 to the final milestone at 30, including the levels without a
    // milestone.
    EXPECT_EQ(list.NodeCount(), 30U);
    EXPECT_EQ(list.LastLevelShown(), 12);
    EXPECT_EQ(list.UserLevel(), 12);
    ASSERT_NE(list.Token(), nullptr);
    for (int level = 1; level <= 30; ++level) {
        EXPECT_EQ(list.IsLit(level), level <= 12) << level;
    }
    // The idle slot is missing from the milestone map but still has its place on the road, as a
    // plain dot.
    EXPECT_NE(list.Dot(10), nullptr);
    EXPECT_NE(list.Milestone(15), nullptr);
    EXPECT_TRUE(list.Milestone(30)->IsLastMilestone());
    // Opening the road already stores the level, which is what the next opening starts from.
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref<int>("RoadmapLastLevelShown", 0), 12);
    loop.RunFor(1.0);
    // The second of running time gives a hop the chance to start; no line means that the token
    // stayed where it was.
    EXPECT_EQ(Lines("[RoadmapList] MovePlayer"), 0U);
}

// The first opening stores 12, so after the rise to 15 the second one has to start at 12 and light
// 13, 14 and 15 one after the other.
TEST_F(LevelRoadmapTest, TheTokenHopsFromTheLevelShownLastLightingANodeEveryHalfSecond) {
    StartRoadmap();
    OpenRoadmap();
    CloseRoadmap();
    SetLevel(15);
    OpenRoadmap();
    auto& list = List();
    ASSERT_NE(list.Token(), nullptr);
    EXPECT_EQ(list.LastLevelShown(), 12);
    EXPECT_EQ(list.UserLevel(), 15);
    // The log line marks the start of the hop, and the times below count from it. Waiting for it
    // keeps the time that the scene needs to open out of the measurement.
    loop.RunUntil([this] { return Lines("[RoadmapList] MovePlayer") == 1; }, 1.0);
    ASSERT_EQ(Lines("[RoadmapList] MovePlayer"), 1U);
    // The waits add up to 0.45, 0.55, 1.05 and 1.55 s after the start. Nodes light at 0.5, 1.0 and
    // 1.5 s, so the first two steps sit just before and just after 13, and the next two just after
    // 14 and 15.
    const struct {
        double after;
        std::vector<int> lit;
        std::vector<int> dark;
    } steps[] = {
        {0.45, {12}, {13, 14, 15}},
        {0.1, {13}, {14, 15}},
        {0.5, {13, 14}, {15}},
        {0.5, {13, 14, 15}, {}},
    };
    for (const auto& step : steps) {
        loop.RunFor(step.after);
        for (int level : step.lit) {
            EXPECT_TRUE(list.IsLit(level)) << level;
        }
        for (int level : step.dark) {
            EXPECT_FALSE(list.IsLit(level)) << level;
        }
    }
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref<int>("RoadmapLastLevelShown", 0), 15);
}

// The start is held between 1 and the level the token goes to, and that level is held to the end
// of the road. A stored 20 at level 12 gives 12 to 12, a stored -4 gives 1 to 12, and level 50 on
// a road that ends at 40 gives 40 to 40.
TEST_F(LevelRoadmapTest, TheStoredLevelIsKeptWithinTheRoad) {
    const struct {
        const char* name;
        int stored;
        int level;
        std::string road;
        int from;
        int to;
    } cases[] = {
        {"stored above the level", 20, 12, EmulatorRoad(), 12, 12},
        {"stored 0", 0, 12, EmulatorRoad(), 1, 12},
        {"stored below 0", -4, 12, EmulatorRoad(), 1, 12},
        {"beyond the last milestone", 50, 50,
         Road({{5, "magic-wheel"}, {40, "fabulous-las-vegas"}}), 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        foundation::LocalStorage::SetPlayerPref<int>("RoadmapLastLevelShown", c.stored);
        SetLevel(c.level);
        // The feature lives on the root object for the whole test, so it is created in the first
        // pass only; later passes just hand it another road.
        if (!feature) {
            StartRoadmap(c.road);
        }
        // Puts the road of this case in place before the opening, so that the scene does not start
        // from the road of the case before.
        feature->DataController()->OnSuccessGet(Parsed(c.road));
        // Opened by hand and not through the fixture's OpenRoadmap, because that one answers the
        // get with the emulator's road and would replace the road of this case.
        feature->OpenRoadmap();
        loop.RunUntil([this] { return backend->InFlight("road-to-vegas/get"); }, 5);
        AnswerRoad(c.road);
        loop.RunFrames(3);
        ASSERT_NE(Roadmap(), nullptr);
        auto& list = List();
        EXPECT_EQ(list.LastLevelShown(), c.from);
        EXPECT_EQ(list.UserLevel(), c.to);
        ASSERT_NE(list.Token(), nullptr);
        // The stored value is brought back onto the road as well, so a value such as 50 or -4 does
        // not survive an opening.
        EXPECT_EQ(foundation::LocalStorage::GetPlayerPref<int>("RoadmapLastLevelShown", 0), c.to);
        // Closed through the scene manager and not by a tap: the last case stands at the road's
        // end, where OnTapClose would wait for another answer.
        scenes->CloseCurrentOverlayScene(false);
        loop.RunFor(0.5);
    }
}

TEST_F(LevelRoadmapTest, ASlugWithoutItsFeatureLogsAndOpensNothing) {
    StartRoadmap();
    // A null warning means that the slug is passed over silently. That goes for the idle slot,
    // which has nothing to open, and for a slug the feature does not know.
    const struct {
        const char* slug;
        const char* warning;
    } cases[] = {
        {"piggy-bank",
         "OpenFeatureBySlug - piggy-bank: the roadmap does not open the piggy bank yet"},
        {"clubs", "OpenFeatureBySlug - clubs: the roadmap does not open the clubs yet"},
        {"journey3-new-map",
         "OpenFeatureBySlug - journey3-new-map: the roadmap does not open the journey yet"},
        {"idle-slot", nullptr},
        {"unknown", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        // The captured lines pile up over the whole test, so each case compares with the count
        // taken just before its call.
        const auto before = Lines("OpenFeatureBySlug");
        feature->OpenFeatureBySlug(c.slug);
        loop.RunFrames(5);
        EXPECT_EQ(Lines("OpenFeatureBySlug"), before + (c.warning ? 1 : 0));
        if (c.warning) {
            EXPECT_EQ(Lines(c.warning), 1U);
        }
        EXPECT_EQ(scenes->CurrentOverlayScene(), nullptr);
    }
}

// At level 30 of 30 a tap on close sends a get and keeps the scene until a good answer arrives. A
// failed answer leaves the scene open, and a second tap may try again.
TEST_F(LevelRoadmapTest, AtTheRoadsEndClosingWaitsForAFreshRoad) {
    StartRoadmap();
    SetLevel(30);
    ASSERT_NE(OpenRoadmap(), nullptr);
    // Start-up and opening have already sent gets, so only the difference shows what the tap adds.
    const auto gets = backend->Sent("road-to-vegas/get");
    Roadmap()->OnTapClose();
    loop.RunFrames(3);
    ASSERT_NE(Roadmap(), nullptr);
    EXPECT_EQ(backend->Sent("road-to-vegas/get"), gets + 1);
    AnswerRoad("{}", 500);
    loop.RunFrames(3);
    ASSERT_NE(Roadmap(), nullptr);
    // The tap after the failure has to send a new get; without one there would be nothing in
    // flight for AnswerRoad to answer.
    Roadmap()->OnTapClose();
    AnswerRoad();
    loop.RunFor(0.5);
    EXPECT_EQ(Roadmap(), nullptr);
}

// Level 15 puts the player exactly on the trophy-shop milestone, which the road marks as not
// collected, so its card offers the collect button.
TEST_F(LevelRoadmapTest, ACollectSwapsTheCollectButtonForTheFeatureButton) {
    StartRoadmap();
    SetLevel(15);
    OpenRoadmap();
    loop.RunFor(1.2);
    auto* card = List().Milestone(15);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->collectBtn->ActiveSelf());
    card->OnCollectClick();
    loop.RunFrames(2);
    ASSERT_TRUE(backend->InFlight("road-to-vegas/collect"));
    EXPECT_EQ(backend->sent.back().body.find("\"milestoneLevel\":15") != std::string::npos, true)
        << backend->sent.back().body;
    // The answer holds just the collected milestone and no count, so the card has to be updated
    // from this one entry, not from a whole new road.
    backend->Answer(
        "road-to-vegas/collect",
        R"({"status":200,"data":{"milestones":[{"level":15,"items":[{"slug":"trophy-shop","collected":true}]}]}})");
    loop.RunFor(0.7);
    EXPECT_FALSE(card->collectBtn->ActiveSelf());
    // Another card's collect answer leaves this one alone.
    auto* other = List().Milestone(5);
    EXPECT_FALSE(other->collectBtn->ActiveSelf());
}

}  // namespace
}  // namespace levelroadmaptest
