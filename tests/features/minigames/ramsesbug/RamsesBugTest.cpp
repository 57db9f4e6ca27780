// The wall event: the risk maths by balance, the state's clamps, the pushes and their toast,
// the readers of the fall texts, the replay on the manual clock, the bug bar, the menu, the
// risk button, the prize colours and the toast's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/UserData.h"
#include "core/scenes/Notification.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/ramsesbug/BugBar.h"
#include "features/minigames/ramsesbug/BugsCollectedNotification.h"
#include "features/minigames/ramsesbug/BugsCollectedNotificationPrefab.h"
#include "features/minigames/ramsesbug/FieldAnimator.h"
#include "features/minigames/ramsesbug/HieroglyphScanner.h"
#include "features/minigames/ramsesbug/Menu.h"
#include "features/minigames/ramsesbug/NormalGame.h"
#include "features/minigames/ramsesbug/Prize.h"
#include "features/minigames/ramsesbug/RamsesBugContent.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/RamsesBugScene.h"
#include "features/minigames/ramsesbug/Teaser.h"
#include "features/minigames/ramsesbug/WallPaths.h"
#include "features/minigames/ramsesbug/WinOverlay.h"
#include "foundation/EscapeSequences.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace ramsesbugtest {
namespace {

namespace RamsesBug = features::minigames::RamsesBug;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using platform::engine::Object;
using RamsesBug::Event;

std::string State(int collected, int min = 3, double progress = 57.9) {
    return R"({"BallsMin":)" + std::to_string(min) +
           R"(,"BallsMax":3,"BallsRiskMin":1,"BallsRiskMax":3,"BallsCollected":)" +
           std::to_string(collected) + R"(,"Prizes":[100,500,1000],"RiskPrizes":[],)" +
           R"("BallProgress":)" + std::to_string(progress) + "}";
}

// The payload is pasted in as raw JSON, not as a quoted string, so callers can also pass null or
// an array to see how a payload that is no object is handled.
std::string Push(const std::string& payload) {
    return R"({"s":"suite","target":"user","type":"theWall","payload":)" + payload + "}";
}

// A push carries the state's fields next to its type instead of nested below it. substr(1) drops
// the state's opening brace, so the remaining fields and the closing brace continue the object
// begun here.
std::string RamsesPayload(int collected, int min = 3) {
    auto state = State(collected, min);
    return R"({"type":"ramses-bug",)" + state.substr(1);
}

class RamsesBugTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { RamsesBug::RegisterRamsesBugContent({"default"}); }
    std::vector<std::string> Channels() const override { return {"ramsesbug", "overlay", "mapi"}; }
    // The services go in before StartFeature, so the event has its toast sink from its first
    // moment. Toasts are collected in a vector instead of being shown, which lets a test count
    // them and read their data.
    void SetUp() override {
        EventWorldTest::SetUp();
        Event::Services services;
        services.showNotification = [this](std::shared_ptr<core::scenes::NotificationBase> toast) {
            toasts.push_back(std::move(toast));
        };
        Event::SetServices(std::move(services));
        event = &StartFeature<Event>("the-wall");
    }
    void TearDown() override {
        // The installed callback captures this fixture, and the services are set on the class
        // rather than on one event. They are emptied before the base tears down, so no later call
        // can reach a destroyed fixture.
        Event::SetServices({});
        EventWorldTest::TearDown();
    }
    // Brings the event to a loaded state: the heartbeat announces the-wall, the answer to
    // thewall/data supplies the state, and two frames let it arrive. The answer has to come after
    // the heartbeat, and event must already be set by SetUp.
    void Activate(const std::string& state) {
        Heartbeat(HeartbeatWith({EventEntry("the-wall", "")}));
        backend->Answer("thewall/data", R"({"status":200,"BallData":)" + state + "}");
        loop.RunFrames(2);
    }

    Event* event = nullptr;
    std::vector<std::shared_ptr<core::scenes::NotificationBase>> toasts;
};

TEST(RamsesBugRiskMaths, StepsPercentagesAndMaximumWinsFollowTheBalance) {
    const struct {
        std::int64_t wallet;
        std::array<std::int64_t, 5> steps;
        std::array<int, 5> percentages;
        std::array<std::int64_t, 5> maxWins;
    } cases[] = {
        {1'000'000,
         {100000, 200000, 300000, 400000, 500000},
         {10, 20, 30, 40, 50},
         {1000000, 4000000, 9000000, 15000000, 25000000}},
        {1'000'000'000,
         {100000001, 200000003, 300000012, 400000006, 500000000},
         {10, 20, 30, 40, 50},
         {1000000000, 4000000000, 9000000000, 15000000000, 25000000000}},
        {0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto steps = Event::RiskBetStepsFor(c.wallet);
        EXPECT_EQ(steps, c.steps) << c.wallet;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(Event::BetStepFor(steps[i], c.wallet), c.percentages[i])
                << c.wallet << " " << i;
            EXPECT_EQ(Event::MaxWinFor(steps[i], c.wallet), c.maxWins[i]) << c.wallet << " " << i;
        }
    }
    // Three of 10 chips is 30 percent, so 3 * 30 = 90, which is already a round amount.
    EXPECT_EQ(Event::MaxWinFor(3, 10), 90);
    EXPECT_EQ(Event::MaxWinFor(1, 100), 1) << "a tiny win keeps a granularity of one chip";
}

// Progress arrives as 57.9 and reads as 0.57, so the fraction of a percent is cut off, not rounded
// up to 0.58.
TEST_F(RamsesBugTest, TheStateClampsTheBugsAndTheRiskStepAndReadsTheProgressInWholePercent) {
    Activate(State(2));
    EXPECT_FLOAT_EQ(event->BugProgress(), 0.57f);
    EXPECT_EQ(event->Prizes(), (std::vector<std::int64_t>{100, 500, 1000}));
    const struct {
        int reported;
        int min;
        int clamped;
        bool enough;
    } bugs[] = {
        {5, 3, 3, true}, {-1, 3, 0, false}, {2, 3, 2, false}, {3, 0, 3, false}, {3, 3, 3, true}};
    // The minimum matters as much as the count: 3 bugs with a minimum of 3 are enough, but 3 bugs
    // with a minimum of 0 are not. A zero minimum therefore means that nothing can be played, and
    // the notification flag follows the same answer.
    for (const auto& c : bugs) {
        RamsesBug::Data data;
        data.BallsCollected = c.reported;
        data.BallsMin = c.min;
        event->SetData(data);
        EXPECT_EQ(event->BugsCollected(), c.clamped) << c.reported;
        EXPECT_EQ(event->EnoughBugsCollected(), c.enough) << c.reported << "/" << c.min;
        EXPECT_EQ(event->HasNotification(), c.enough);
    }
    // The stored step is an index from 0 to 4, matching the five risk steps, so 7 becomes 4 and -1
    // becomes 0. The first element spells out std::pair to fix the list's type; the bare braces
    // after it convert to that.
    for (const auto& [set, stored] : {std::pair{7, 4}, {-1, 0}, {2, 2}}) {
        event->SetRiskBetStep(set);
        EXPECT_EQ(event->RiskBetStep(), stored) << set;
    }
}

// The rows run in order on one event, so each starts from the count the row before left behind;
// reordering them changes the expected values. The comparison uses the clamped count: a reported 5
// is stored as 3 and raises a toast, and the following 3 is then no rise. A fall to 1 is applied
// silently. Foreign types and payloads that are no object leave the state alone, while a count
// given as text reads as 0.
TEST_F(RamsesBugTest, APushAppliesTheStateAndOnlyARisingCountShowsTheToast) {
    Activate(State(1));
    const struct {
        std::string message;
        int collected;
        std::size_t toasts;
    } cases[] = {
        {Push(RamsesPayload(2)), 2, 1},
        {Push(RamsesPayload(2)), 2, 1},
        {Push(RamsesPayload(5)), 3, 2},
        {Push(RamsesPayload(3)), 3, 2},
        {Push(RamsesPayload(1)), 1, 2},
        {Push(R"({"type":"other","BallsCollected":3})"), 1, 2},
        {Push("null"), 1, 2},
        {Push(R"([1,2])"), 1, 2},
        {R"({"s":"suite"})", 1, 2},
        {Push(R"({"type":"ramses-bug","BallsCollected":"many"})"), 0, 2},
    };
    for (const auto& c : cases) {
        event->ParseMessage(foundation::json::Value::Parse(c.message));
        EXPECT_EQ(event->BugsCollected(), c.collected) << c.message;
        // The total is cumulative over the rows. It is 1 after the first push, which also shows
        // that loading the initial state with one bug raised no toast.
        EXPECT_EQ(toasts.size(), c.toasts) << c.message;
    }
    std::int32_t collected = 0;
    std::int32_t needed = 0;
    ASSERT_EQ(toasts.size(), 2u);
    // std::any_cast needs the exact stored type and throws on any other, so these reads also pin
    // both entries as int. The first toast came from 2 bugs with a minimum of 3, which leaves 1
    // needed.
    collected = std::any_cast<int>(toasts[0]->Data.at("bugsCollected"));
    needed = std::any_cast<int>(toasts[0]->Data.at("bugsNeeded"));
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(needed, 1);
    EXPECT_EQ(toasts[0]->PrefabAddress, "ramsesbug/notification/Notification");
}

// A server error must not stop the feature from offering its teaser. The minimum stays 0, and a
// zero minimum counts as not enough bugs, so the empty state cannot look playable.
TEST_F(RamsesBugTest, AFailedLoadStillRegistersTheTeasersAndKeepsTheEmptyState) {
    Heartbeat(HeartbeatWith({EventEntry("the-wall", "")}));
    backend->Answer("thewall/data", "{}", 500);
    loop.RunFrames(5);
    EXPECT_EQ(event->MinBugs(), 0);
    EXPECT_FALSE(event->EnoughBugsCollected());
    EXPECT_TRUE(event->GetTeaser(core::feature::TeaserType::Feature).has_value());
}

TEST(RamsesBugUnescape, EscapesResolveOrTheTextIsRefused) {
    const struct {
        const char* text;
        std::optional<std::string> unescaped;
    } cases[] = {
        {R"([[[1,\u0032]]])", "[[[1,2]]]"},
        {R"(\"a\\b\/)", "\"a\\b/"},
        {R"(x\ty\nz)", "x\ty\nz"},
        {R"(\x41\101\u00e9)", "AA\xC3\xA9"},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {R"(\ud83d)", "\xEF\xBF\xBD"},
        {R"(a\q)", std::nullopt},
        {R"(a\)", std::nullopt},
        {R"(\u12)", std::nullopt},
        {R"(\xZZ)", std::nullopt},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundation::EscapeSequences::Unescape(c.text), c.unescaped) << c.text;
    }
}

TEST(RamsesBugPaths, PathsReadAsPointsPerFrameAndBadTextsAreRefused) {
    // The outer list holds paths and each path holds one point per frame. A null frame stays in
    // the list as an empty optional, since dropping it would shift the later frames in time.
    const auto paths = RamsesBug::WallPaths::ReadPaths(R"([[[0,0],[10,20],null],[[5,0]]])");
    ASSERT_TRUE(paths.value);
    ASSERT_EQ(paths.value->size(), 2u);
    EXPECT_EQ((*paths.value)[0].size(), 3u);
    // Wall units are scaled by 0.775 and y is flipped, so [10,20] becomes 7.75 and -15.5. The
    // scaling has to round to single precision: 10 * 0.775f kept as a double is about 7.74999976,
    // which EXPECT_DOUBLE_EQ would not accept as 7.75.
    EXPECT_DOUBLE_EQ((*paths.value)[0][1]->x, 7.75f);
    EXPECT_DOUBLE_EQ((*paths.value)[0][1]->y, -15.5f);
    EXPECT_FALSE((*paths.value)[0][2]);
    EXPECT_DOUBLE_EQ((*paths.value)[1][0]->x, 3.875f);
    EXPECT_DOUBLE_EQ(RamsesBug::WallPaths::ToLocal(1, 1).x, 0.7749999761581421);
    EXPECT_DOUBLE_EQ(RamsesBug::WallPaths::ToLocal(1, 1).y, -0.7749999761581421);
    const auto escaped = RamsesBug::WallPaths::ReadPaths(R"([[[1,\u0032]]])");
    ASSERT_TRUE(escaped.value);
    EXPECT_DOUBLE_EQ((*escaped.value)[0][0]->y, static_cast<double>(-2 * 0.775f));
    // Each entry stands for one frame, and the frame is marked when its list is not empty. The
    // numbers inside make no difference: [3] and [1,2] both read as true.
    const auto hits = RamsesBug::WallPaths::ReadCollisions("[[],[3],[],[1,2]]");
    EXPECT_EQ(hits.value, (std::vector<bool>{false, true, false, true}));
    for (const char* bad : {"", "{}", "[1]", "[[[0,0]", R"([[\q]])", "[[],5]"}) {
        const auto path = RamsesBug::WallPaths::ReadPaths(bad);
        const auto hit = RamsesBug::WallPaths::ReadCollisions(bad);
        // A text in this list must be refused by at least one of the two readers, not necessarily
        // by both. When it is the path reader that refuses, it also has to say why.
        EXPECT_FALSE(path.value && hit.value) << bad;
        if (!path.value) {
            EXPECT_FALSE(path.problem.empty()) << bad;
        }
    }
    // A frame that is no pair of whole numbers in range costs just that frame, not the whole text.
    // Too few or too many entries, a string, a fraction and a number beyond 32 bits all become
    // empty frames.
    const auto odd =
        RamsesBug::WallPaths::ReadPaths(R"([[[1],[1,2,3],["a",1],[1.5,2],[99999999999,1]]])");
    ASSERT_TRUE(odd.value);
    for (const auto& frame : (*odd.value)[0]) {
        EXPECT_FALSE(frame) << "no point";
    }
}

// Two drivers under one board replay the paths. The subscriptions record what the animator
// reports: shown gets the frames displayed, sounded the marked ones among them, and completed
// counts the ends.
class ReplayTest : public RamsesBugTest {
protected:
    void SetUp() override {
        RamsesBugTest::SetUp();
        Object& board = Object::Create("Board", root);
        animator = &board.AddComponent<RamsesBug::FieldAnimator>();
        for (int i = 0; i < 2; ++i) {
            drivers.push_back(&Object::Create("Driver" + std::to_string(i), &board));
            animator->driver.emplace_back(drivers.back());
        }
        animator->FrameShown.Subscribe([this](std::size_t frame, bool marked) {
            shown.push_back(frame);
            if (marked) {
                sounded.push_back(frame);
            }
        });
        animator->simulationComplete.Subscribe([this] { ++completed; });
        loop.RunFrame();
    }
    // The position is local to the board, the same space that WallPaths::ToLocal produces, so
    // results compare directly with the scaled path points.
    platform::engine::Vector3 At(int driver) const {
        return drivers[static_cast<std::size_t>(driver)]->GetTransform().LocalPosition();
    }

    RamsesBug::FieldAnimator* animator = nullptr;
    std::vector<Object*> drivers;
    std::vector<std::size_t> shown;
    std::vector<std::size_t> sounded;
    int completed = 0;
};

TEST_F(ReplayTest, EachPathFrameMovesItsDriverAndMarkedFramesSound) {
    // At 4 path frames and 8 loop frames a second, a path frame lasts two loop frames. Three loop
    // frames are 0.375 seconds, or 1.5 path frames, so frame 1 is showing.
    animator->targetFPS = 4;
    loop.SetTargetFrameRate(8);
    animator->SetPositionData(R"([[[0,0],[10,20],null],[[5,0]]])");
    animator->SetCollisionData("[[],[3],[],[1,2]]");
    EXPECT_EQ(animator->PathCount(), 2u);
    // The longest path sets the length of the replay. The second path has one point, and its
    // driver rests there while the first goes on.
    EXPECT_EQ(animator->FrameCount(), 3u);
    animator->Simulate();
    // Checked before any loop frame has run: Simulate itself puts the drivers on frame 0.
    EXPECT_DOUBLE_EQ(At(0).x, 0);
    EXPECT_DOUBLE_EQ(At(1).x, 3.875f);
    loop.RunFrames(3);
    EXPECT_DOUBLE_EQ(At(0).x, 7.75f);
    EXPECT_DOUBLE_EQ(At(0).y, -15.5f);
    EXPECT_DOUBLE_EQ(At(1).x, 3.875f) << "a short path stays";
    EXPECT_EQ(completed, 0);
    loop.RunFrames(6);
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(sounded, (std::vector<std::size_t>{1})) << "frame 3 is past the paths";
    EXPECT_EQ(completed, 1);
    // Frame 2 of the first path is null, so the driver keeps the point of frame 1.
    EXPECT_DOUBLE_EQ(At(0).x, 7.75f) << "the end stands on the last frame";
    EXPECT_FALSE(animator->IsRunning());
}

// The shown frame follows elapsed time, not the number of updates. One loop frame lasts a second
// here, which is four path frames, so the replay jumps from 0 to 4. Two more seconds pass the
// seventh and last frame, and the driver still ends on its point at x = 6.
TEST_F(ReplayTest, ASlowFrameSkipsFramesAndTheirSounds) {
    animator->targetFPS = 4;
    animator->SetPositionData("[[[0,0],[1,0],[2,0],[3,0],[4,0],[5,0],[6,0]]]");
    animator->SetCollisionData("[[],[1],[1],[1],[],[1],[]]");
    loop.SetTargetFrameRate(1);
    animator->Simulate();
    loop.RunFrames(1);
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 4}));
    EXPECT_TRUE(sounded.empty()) << "frames 1 to 3 are skipped unsounded";
    loop.RunFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(At(0).x, 6 * 0.775f);
}

// Well-formed paths without frames complete inside Simulate, and exactly once. An unreadable text
// in either input prevents the replay, and the paths of an earlier row must not play in its place.
TEST_F(ReplayTest, BadInputStartsNoReplayOrEndsItAtOnce) {
    const struct {
        const char* paths;
        const char* hits;
        bool replays;
        int completed;  // at once
    } cases[] = {
        {"[[],[]]", "[]", true, 1},
        {"[[[1,1]]", "[]", false, 0},
        {"[[[1,1]]]", "[[]", false, 0},
        {R"([[[1,\z]]])", "[]", false, 0},
        {"[[[1,1]],[[2,2]],[[3,3]]]", "[]", true, 0},
    };
    for (const auto& c : cases) {
        completed = 0;
        // The log is cleared for each row, so the count after the loop covers the last row alone,
        // the one with more paths than drivers.
        log.lines.clear();
        animator->SetPositionData(c.paths);
        animator->SetCollisionData(c.hits);
        animator->SetupSimulation({});
        animator->Simulate();
        EXPECT_EQ(animator->IsRunning() || completed > 0, c.replays) << c.paths;
        EXPECT_EQ(completed, c.completed) << c.paths;
        loop.RunFrames(30);
        EXPECT_EQ(completed, c.replays ? 1 : 0) << c.paths;
    }
    EXPECT_EQ(Lines("the first ones play"), 1u) << "three paths for two drivers";
    // The second driver took the second path, [2,2]; the surplus third path moved nothing.
    EXPECT_DOUBLE_EQ(At(1).x, 2 * 0.775f);
}

// Setting up without position data has to stop before the given object is touched, so the bug
// keeps its parent.
TEST_F(ReplayTest, AReplayWithoutPathsLogsTheErrorAndMovesNothing) {
    Object& bug = Object::Create("Bug", root);
    animator->SetupSimulation({&bug});
    EXPECT_EQ(Lines("There was no PositionData provided to play the animation!"), 1u);
    EXPECT_EQ(bug.Parent(), root);
}

// Toggles take indices from 0, while BugPositions reports from 1 in the order of placing: toggling
// 2, 0, 4 gives 3, 1, 5. PlacedBugs instead goes by index. Toggling a placed bug again removes it,
// and a fourth bug takes the place of the last one, so 2, 0, 4, 1 ends as 3, 1, 2.
TEST_F(RamsesBugTest, TheBugBarTogglesReplacesTheLastWhenFullAndNumbersFromOne) {
    Object& barObject = Object::Create("Bar", root);
    std::vector<Object*> bugs;
    std::vector<Object*> lights;
    auto& bar = barObject.AddComponent<RamsesBug::BugBar>();
    for (int i = 0; i < 5; ++i) {
        bugs.push_back(&Object::Create("Bug" + std::to_string(i), &barObject));
        lights.push_back(&Object::Create("Light" + std::to_string(i), &barObject));
        bar.bugs.emplace_back(bugs.back());
        bar.ringLights.emplace_back(lights.back());
    }
    int updates = 0;
    bar.Updated.Subscribe([&] { ++updates; });
    const struct {
        std::vector<int> toggles;
        std::vector<int> positions;
        std::vector<int> placedOrder;  // bug images, by index
    } cases[] = {
        {{2, 0, 4}, {3, 1, 5}, {0, 2, 4}},
        {{2, 0, 2}, {1}, {0}},
        {{2, 0, 4, 1}, {3, 1, 2}, {0, 1, 2}},
        {{7, -1}, {}, {}},
    };
    for (const auto& c : cases) {
        // Toggling the placed bugs once more empties the bar for the next row; p - 1 turns a
        // position back into an index. The update count is reset afterwards so that this clearing
        // does not show up in it.
        for (const int p : bar.BugPositions()) {
            bar.ToggleBug(p - 1);
        }
        updates = 0;
        for (const int toggle : c.toggles) {
            bar.ToggleBug(toggle);
        }
        EXPECT_EQ(bar.BugPositions(), c.positions);
        std::vector<Object*> expected;
        for (const int index : c.placedOrder) {
            expected.push_back(bugs[static_cast<std::size_t>(index)]);
        }
        EXPECT_EQ(bar.PlacedBugs(), expected);
        const bool full = c.positions.size() == 3;
        for (int i = 0; i < 5; ++i) {
            const bool chosen =
                std::find(c.placedOrder.begin(), c.placedOrder.end(), i) != c.placedOrder.end();
            EXPECT_EQ(bugs[static_cast<std::size_t>(i)]->ActiveSelf(), chosen) << i;
            // A ring light invites a bug to be placed, so it is lit on free slots while there is
            // still room and goes out everywhere once three are placed.
            EXPECT_EQ(lights[static_cast<std::size_t>(i)]->ActiveSelf(), !chosen && !full) << i;
        }
    }
    EXPECT_EQ(updates, 0) << "positions outside the bar change nothing";
    // The number of bugs that can be placed is held between 1 and the five slots of the bar.
    for (const auto& [set, stored] : {std::pair{0, 1}, {9, 5}, {3, 3}}) {
        bar.SetPlaceableBugs(set);
        EXPECT_EQ(bar.PlaceableBugs(), stored) << set;
    }
}

TEST_F(RamsesBugTest, TheMenuReadsTheBugsCountAndTheRiskButtonTheBalance) {
    const struct {
        int collected;
        const char* slug;
        bool disabled;
        int filled;
    } cases[] = {{2, "ramsesbug.one_more_bug", true, 2},
                 {1, "ramsesbug.amount_more_bug", true, 1},
                 {3, "ramsesbug.play_now", false, 3}};
    Activate(State(0));
    // One chip below the 100 000 needed for the risk game, set before the scene opens so that its
    // first state already reflects it.
    data->User().SetWalletChips(99'999);
    event->OpenGameScene();
    auto* scene = Shown<RamsesBug::RamsesBugScene>(Event::GameSceneAddress);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->riskGameButton->Disabled()) << "99 999 chips";
    data->User().SetWalletChips(100'000);
    event->SetData(RamsesBug::Data{});
    loop.RunFrames(2);
    EXPECT_FALSE(scene->riskGameButton->Disabled()) << "100 000 chips";
    auto menus = scene->GetObject().GetComponentsInChildren<RamsesBug::Menu>(true);
    ASSERT_EQ(menus.size(), 1u);
    auto& menu = *menus.front();
    for (const auto& c : cases) {
        // This local hides the fixture's data, through which the wallet is reached above. The rows
        // go 2, 1, 3 so that bugs are switched off as well as on between them.
        RamsesBug::Data data;
        data.BallsCollected = c.collected;
        data.BallsMin = 3;
        data.BallsMax = 3;
        event->SetData(data);
        loop.RunFrames(2);
        auto* text = menu.PlayText();
        ASSERT_NE(text, nullptr);
        // One missing bug has its own text, separate from the one for several, and the play text
        // appears together with the enabled button.
        EXPECT_EQ(text->TranslationSlug(), c.slug) << c.collected;
        EXPECT_EQ(menu.playButtonNormal->Disabled(), c.disabled) << c.collected;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu.bugs[static_cast<std::size_t>(i)]->ActiveSelf(), i < c.filled);
            EXPECT_EQ(menu.bugOutlines[static_cast<std::size_t>(i)]->ActiveSelf(), i >= c.filled);
        }
    }
}

// Both rounds use the same event; the second answers the play with status 500. The order matters:
// set-up grows the bar, three placed bugs reveal the play button, and the bar ends shrunk and
// locked whether or not a win follows.
TEST_F(RamsesBugTest, APlayReplaysTheAnswerAndShowsTheWinAFailedOneLeavesTheBarLocked) {
    const struct {
        int status;
        bool replays;
    } cases[] = {{200, true}, {500, false}};
    Activate(State(3));
    for (const auto& c : cases) {
        // The count is set to three again for each round, so the second does not depend on what
        // the first play left behind.
        RamsesBug::Data three;
        three.BallsCollected = 3;
        three.BallsMin = 3;
        three.BallsMax = 3;
        event->SetData(three);
        event->OpenGameScene();
        auto* scene = Shown<RamsesBug::RamsesBugScene>(Event::GameSceneAddress);
        ASSERT_NE(scene, nullptr);
        auto& game =
            *scene->GetObject().GetComponentsInChildren<RamsesBug::NormalGame>(true).front();
        game.Setup();
        loop.RunFor(1);
        auto* bar = game.bugBar.Get();
        EXPECT_DOUBLE_EQ(bar->Openness(), 1) << "grown at set-up";
        EXPECT_FALSE(game.playButton->GetObject().ActiveSelf()) << "no bug placed";
        for (const int position : {2, 0, 4}) {
            bar->ToggleBug(position);
        }
        EXPECT_TRUE(game.playButton->GetObject().ActiveSelf()) << "three of three placed";
        game.Play();
        loop.RunFor(1);
        // Sent - 1 is the index of the latest request, which keeps this right in the second round
        // too. The positions go out counted from 1 and in the order of placing.
        EXPECT_EQ(Body("thewall/play", Sent("thewall/play") - 1)["positions"].Dump(), "[3,1,5]");
        // Paths and Collisions are strings that contain JSON, not nested lists, as the replay
        // reads them from text. The status comes from the row, so the failed round carries the
        // same body and still must not show a win.
        backend->Answer("thewall/play",
                        R"({"status":200,"BallData":{"Paths":"[[[0,0],[1,1]],[[80,0]],[[160,0]]]",)"
                        R"("Collisions":"[[],[1]]","PrizeSum":250000}})",
                        c.status);
        loop.RunFor(3);
        auto* win = scene->GetObject().GetComponentsInChildren<RamsesBug::WinOverlay>(true).front();
        EXPECT_EQ(win->Shown().has_value(), c.replays) << c.status;
        if (c.replays) {
            EXPECT_EQ(*win->Shown(), 250000);
        }
        EXPECT_DOUBLE_EQ(bar->Openness(), 0) << "shrunk";
        EXPECT_FALSE(bar->Interactable()) << "locked";
        // The scene is closed and given two seconds to go before the next round opens it again.
        scene->CloseScene();
        loop.RunFor(2);
    }
}

TEST_F(RamsesBugTest, TheShineRunsOverTheGlyphsAndWrapsPastOne) {
    Object& glyphs = Object::Create("Glyphs", root);
    auto& image = glyphs.AddComponent<platform::ui::Image>();
    auto& scanner = glyphs.AddComponent<RamsesBug::HieroglyphScanner>();
    scanner.images.emplace_back(&image);
    loop.RunFor(1);
    // The shine covers half the range in a second; the tolerance allows for the frame steps.
    EXPECT_NEAR(scanner.Position(), 0.5, 0.05);
    ASSERT_TRUE(image.GetMaterial());
    EXPECT_DOUBLE_EQ(image.GetMaterial()->GetFloat("_ShinePosition"), scanner.Position());
    // After 2.2 seconds an unwrapped position would be about 1.1. Passing 1 sends it back to 0, so
    // it stands a little above 0 here.
    loop.RunFor(1.2);
    EXPECT_LT(scanner.Position(), 0.2) << "wrapped to 0 once above 1";
}

// The share is the amount divided by the largest one, so 500 of 1000 gives 0.5. If the largest
// amount is 0 the share is 0 rather than a division by zero, and a negative amount is held at 0.
TEST(RamsesBugPrize, LabelsAreColouredByTheirShareOfTheLargestPrize) {
    const struct {
        std::vector<std::int64_t> amounts;
        std::vector<float> ratios;
    } cases[] = {
        {{100, 500, 1000}, {0.1f, 0.5f, 1.0f}}, {{0, 0, 0}, {0, 0, 0}}, {{-5, 10}, {0, 1}}};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.amounts.size(); ++i) {
            EXPECT_FLOAT_EQ(RamsesBug::Prize::Ratio(c.amounts, i), c.ratios[i]) << i;
        }
    }
    EXPECT_FLOAT_EQ(RamsesBug::Prize::Ratio({100}, 3), 0) << "no amount for the slot";
    const RamsesBug::Prize prize;
    EXPECT_EQ(prize.ColorAt(0), prize.lowerEndColor);
    EXPECT_EQ(prize.ColorAt(1), prize.upperEndColor);
    EXPECT_DOUBLE_EQ(prize.ColorAt(0.5f).r, 0.5);
}

// The count is held to the maximum, so 5 of 3 reads as 3/3 with a full bar. With a maximum of 0
// the count is left as it is, giving 2/0, and the progress is 0 instead of a division by zero.
TEST_F(RamsesBugTest, TheTeaserShowsTheCountOverMaxAndNothingDividedByZero) {
    const struct {
        int collected;
        int max;
        float progress;
        const char* label;
    } cases[] = {{2, 3, 2.0f / 3, "2/3"}, {5, 3, 1, "3/3"}, {2, 0, 0, "2/0"}};
    for (const auto& c : cases) {
        RamsesBug::Data data;
        data.BallsCollected = c.collected;
        data.BallsMax = c.max;
        event->SetData(data);
        Object& view = Object::Create("TeaserView", root);
        auto& teaser = view.AddComponent<RamsesBug::Teaser>();
        Object& barObject = Object::Create("Bar", &view);
        auto& bar = barObject.AddComponent<ui::ProgressBar>();
        teaser.progressBar = &bar;
        teaser.Refresh(*event);
        EXPECT_FLOAT_EQ(teaser.Progress(), c.progress) << c.label;
        EXPECT_EQ(bar.ProgressText(), c.label);
        Object::Destroy(view);
        loop.RunFrame();
    }
}

// The needed number picks the text: 0 invites to play, 1 has a singular text and 2 the plural one.
// The collected number separately decides how many bug images are on.
TEST_F(RamsesBugTest, TheToastShowsTheBugsAndTheTextOfTheirCount) {
    const struct {
        int collected;
        int needed;
        const char* slug;
    } cases[] = {{3, 0, "ramsesbug.notification_spin_desc"},
                 {2, 1, "ramsesbug.notification_need_desc"},
                 {1, 2, "ramsesbug.notification_need_multi_desc"}};
    for (const auto& c : cases) {
        Object& view = Object::Create("Toast", root);
        auto& prefab = view.AddComponent<RamsesBug::BugsCollectedNotificationPrefab>();
        Object& textObject = Object::Create("Text", &view);
        textObject.AddComponent<foundation::SkinableText>();
        auto& text = textObject.AddComponent<ui::LocalizedText>();
        // Starts from a slug that none of the rows expect, so the check after SetupPrefab proves
        // that the prefab replaced it.
        text.translationSlug = "content.text";
        prefab.description = &text;
        std::vector<Object*> bugs;
        for (int i = 0; i < 3; ++i) {
            bugs.push_back(&Object::Create("Bug", &view));
            prefab.bugs.emplace_back(bugs.back());
        }
        prefab.SetupPrefab(RamsesBug::BugsCollectedNotification(c.collected, c.needed));
        EXPECT_EQ(text.TranslationSlug(), c.slug);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bugs[static_cast<std::size_t>(i)]->ActiveSelf(), i < c.collected);
        }
        Object::Destroy(view);
        loop.RunFrame();
    }
}

}  // namespace
}  // namespace ramsesbugtest
