/*
 * Plays animations from a skeleton data file on a SkeletonAnimation and compares the exact order
 * and time of its callbacks. The fixture subscribes to the component's start, end, completion and
 * event signals and writes them to one journal, stamped in hundredths of a second. Tests set or
 * queue entries on a track, run the loop in 0.05 s frames and read the journal with Take. A last
 * parameterised suite hands malformed text to the parser and expects a null result with a single
 * log line.
 */
#include "platform/device/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/SourcePaths.h"

namespace platform::device {
namespace {

using engine::Object;

std::filesystem::path Fixture() {
    return std::filesystem::path(CASINO_FIXTURES_DIR) / "ChestSkeleton.json";
}

class SkeletonTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    // The data must be declared before chest, whose initialiser passes it on; members are built in
    // declaration order.
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(Fixture());
    SkeletonAnimation& chest = Object::Create("Chest").AddComponent<SkeletonAnimation>(data);
    std::vector<std::string> journal;

    SkeletonTest() {
        loop.SetTargetFrameRate(20);  // 0.05 s per frame
        chest.Completed.Subscribe([this](TrackEntry& e) {
            journal.push_back(Stamp() + " complete " + e.AnimationName());
        });
        chest.EventFired.Subscribe([this](TrackEntry&, const SkeletonEvent& e) {
            journal.push_back(Stamp() + " event " + e.name);
        });
        chest.Started.Subscribe(
            [this](TrackEntry& e) { journal.push_back(Stamp() + " start " + e.AnimationName()); });
        chest.Ended.Subscribe(
            [this](TrackEntry& e) { journal.push_back(Stamp() + " end " + e.AnimationName()); });
    }

    // Gives the time in hundredths of a second. Rounding matters because repeated steps of 0.05
    // can land slightly under the mark, and cutting off would turn 30 into 29.
    static std::string Stamp() {
        return std::to_string(static_cast<int>(std::lround(engine::Time::Now() * 100)));
    }
    // Hands over the journal and leaves it empty, so a later call would return only newer lines.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(SkeletonTest, LoadsTheDataFile) {
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name(), "chest");
    EXPECT_EQ(data->AnimationNames(),
              (std::vector<std::string>{"k2-ani01", "k2_ani02", "slot-end"}));
    const auto* open = data->Find("k2-ani01");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->duration, 1.5);
    ASSERT_EQ(open->events.size(), 1u);
    EXPECT_EQ(open->events[0].intValue, 1);
    EXPECT_EQ(open->events[0].stringValue, "lid");
}

TEST_F(SkeletonTest, CompletionArrivesAtTheAnimationsDuration) {
    int completions = 0;
    TrackEntry* entry = chest.SetAnimation(0, "k2-ani01", false);
    ASSERT_NE(entry, nullptr);
    entry->Completed.Subscribe([&](TrackEntry&) { ++completions; });
    // These 29 frames end one frame short of the 1.5 s duration, so the single frame that follows
    // is the one that must complete the entry.
    loop.RunFor(1.45);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(entry->IsComplete());
    loop.RunFrame();  // 1.5 s
    EXPECT_EQ(completions, 1);
    loop.RunFor(2.0);
    EXPECT_EQ(completions, 1) << "a non-looping entry completes once";
    EXPECT_EQ(chest.Current(0), entry) << "and holds its last pose";
    EXPECT_NEAR(entry->AnimationTime(), 1.5, 1e-9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 start k2-ani01", "50 event open",
                                                "150 complete k2-ani01"}));
}

// At a loop's end the completion comes first, then the event at the start of the next round. That
// is why sparkle first shows at 5, on the first frame after the start, but later at 100 and 200,
// on the very frame that wraps.
TEST_F(SkeletonTest, LoopingEntryCompletesEveryLoopWithItsEventsInOrder) {
    chest.SetAnimation(1, "k2_ani02", true);
    loop.RunFor(2.3);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "0 start k2_ani02", "5 event sparkle", "25 event shine",
                          "100 complete k2_ani02", "100 event sparkle", "125 event shine",
                          "200 complete k2_ani02", "200 event sparkle", "225 event shine"}));
}

TEST_F(SkeletonTest, QueuedAnimationFollowsAndTimeScaleSpeedsUp) {
    chest.SetAnimation(0, "slot-end", false);
    chest.AddAnimation(0, "k2-ani01", false);
    // The scale also applies to the entries already set and queued. At double speed slot-end takes
    // 0.25 s instead of 0.5 s; k2-ani01 then needs 0.75 s and completes at 1.00, with its event
    // halfway at 0.50.
    chest.SetTimeScale(2.0);
    loop.RunFor(1.05);
    EXPECT_EQ(Take(), (std::vector<std::string>{"0 start slot-end", "25 complete slot-end",
                                                "25 end slot-end", "25 start k2-ani01",
                                                "50 event open", "100 complete k2-ani01"}));
}

// Replacing the entry works within one call at 0.25 s: the queued entry ends first, although it
// never started, then the current one ends, then the new one starts. It runs 0.5 s and completes
// at 0.75.
TEST_F(SkeletonTest, SetAnimationReplacesTheEntryAndDropsTheQueue) {
    // A Ref can be tested after its entry is gone, which a plain pointer does not allow; the check
    // further down relies on this.
    engine::Ref<TrackEntry> first = chest.SetAnimation(0, "k2-ani01", false);
    chest.AddAnimation(0, "k2_ani02", true);
    loop.RunFor(0.25);
    chest.SetToSetupPose();
    chest.SetAnimation(0, "slot-end", false);
    EXPECT_EQ(chest.SetupPoseCount(), 1);
    loop.RunFor(1.0);
    EXPECT_FALSE(first) << "an ended entry goes away after a later advance";
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"0 start k2-ani01", "25 end k2_ani02", "25 end k2-ani01",
                                        "25 start slot-end", "75 complete slot-end"}));
}

// The entry's own subscribers run before those of the component. The handler therefore ends
// slot-end and starts k2_ani02 before the fixture's journal hears of the completion, which
// explains why "complete slot-end" comes after "start k2_ani02".
TEST_F(SkeletonTest, AHandlerMaySwitchAnimationsOnCompletion) {
    TrackEntry* entry = chest.SetAnimation(0, "slot-end", false);
    entry->Completed.Subscribe([this](TrackEntry&) { chest.SetAnimation(0, "k2_ani02", false); });
    loop.RunFor(1.6);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"0 start slot-end", "50 end slot-end", "50 start k2_ani02",
                                        "50 complete slot-end", "55 event sparkle",
                                        "75 event shine", "150 complete k2_ani02"}));
}

TEST_F(SkeletonTest, UnknownAnimationChangesNothing) {
    testing::LogCapture log;
    TrackEntry* entry = chest.SetAnimation(0, "slot-end", true);
    // A refused name returns null and leaves the track as it was, so callers must check the result
    // before using the entry.
    EXPECT_EQ(chest.SetAnimation(0, "k9-ani01", false), nullptr);
    EXPECT_EQ(chest.AddAnimation(0, "", false), nullptr);
    EXPECT_EQ(chest.Current(0), entry);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Animation not found: k9-ani01", "Animation not found: "}));
    chest.ClearTracks();
    EXPECT_EQ(chest.Current(0), nullptr);
}

class BadSkeletonData : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSkeletonData, IsRefusedWithALogLine) {
    testing::LogCapture log;
    EXPECT_EQ(SkeletonData::Parse(GetParam()), nullptr);
    // The count is asserted first because the next line reads element 0. Searching backwards from
    // position 0 can match only at the start, which makes it a prefix test.
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0].rfind("Skeleton data refused: ", 0), 0u);
}

// Beyond broken JSON and wrong container types, the refused inputs show the limits: a duration
// must be present and not negative, an event needs a name and may not lie past the duration (2
// against 1), and its int must be whole.
INSTANTIATE_TEST_SUITE_P(
    Animation, BadSkeletonData,
    ::testing::Values(
        "not json", "[]", R"({"animations": []})", R"({"animations": {"a": {}}})",
        R"({"animations": {"a": {"duration": -1}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"name": "e", "time": 2}]}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"name": "e", "time": 0.5, "int": 1.5}]}}})",
        R"({"skeleton": 3, "animations": {}})"));

}  // namespace
}  // namespace platform::device
