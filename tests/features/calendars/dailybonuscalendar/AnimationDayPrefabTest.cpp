// The animated doors: the day digits, the milestone badge, the animation names by mode and
// state, the skeleton load (and a door gone before it ends), and the buy flow's open animation
// with the redraw 3 s later, on the manual clock.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DailyBonusCalendarFixture.h"
#include "features/calendars/dailybonuscalendar/AnimationDayPrefab.h"
#include "features/calendars/dailybonuscalendar/DayIndexer.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"

namespace dbctest {
namespace {

namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;
using DailyBonusCalendar::AnimationDayPrefab;
using DailyBonusCalendar::DayIndexer;
using platform::engine::Object;
using Mode = AnimationDayPrefab::SkeletonAutoAnimationMode;
using Load = AnimationDayPrefab::SkeletonLoadMode;

// A single digit goes to the right place and leaves the left one empty. From three digits on, the
// first two are kept: 123 gives "1" and "2", and the 3 is lost, so the result is meaningful up to
// 99.
TEST(CalendarDayIndexer, OneOrTwoDigits) {
    struct Case {
        int number;
        const char* left;
        const char* right;
    };
    for (const Case& c :
         {Case{1, "", "1"}, Case{9, "", "9"}, Case{10, "1", "0"}, Case{12, "1", "2"},
          Case{24, "2", "4"}, Case{100, "1", "0"}, Case{123, "1", "2"}}) {
        const auto digits = DayIndexer::DigitsOf(c.number);
        EXPECT_EQ(digits.left, c.left) << c.number;
        EXPECT_EQ(digits.right, c.right) << c.number;
    }
}

// The names follow the pattern prefix, animation, suffix that Door() configures, one for each
// state. None of them is a milestone animation, which lets a test tell this skeleton from the
// loaded one.
constexpr const char* DoorSkeleton = R"({"animations": {
    "door_idle": {"duration": 2}, "door_idle-locked": {"duration": 2},
    "door_idle-opened": {"duration": 2}, "door_idle-open": {"duration": 1.5}}})";
// Has the plain and the locked animation only, enough for an inactive door that switches to it.
constexpr const char* MilestoneSkeleton = R"({"animations": {
    "door_milestone": {"duration": 2}, "door_milestone-locked": {"duration": 2}}})";
// The last part is the door's file prefix "door_" followed by the custom name "milestone", so this
// is the address a door has to build when SetAnimation("milestone") is called.
constexpr std::string_view MilestoneAddress =
    "dailybonuscalendardefault/skeletons/doors/door_milestone";

// Builds doors by hand on the calendar fixture, with a skeleton parsed from text and every name
// part set explicitly, so the tests can predict the full animation name. Tests load the calendar
// first, then create a door and initialize it with a day's config.
class AnimatedDoorTest : public DailyBonusCalendarTest {
protected:
    // Each call makes a new root object, so a test may hold several doors at once. The root gets
    // two children, the skeleton and the milestone badge; the buy test relies on that number when
    // it counts the children.
    AnimationDayPrefab& Door(Mode mode = Mode::IdleOpenOpened) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("door");
        auto& door = root.AddComponent<AnimationDayPrefab>();
        door.skeletonAnimation = &Object::Create("Skeleton", &root)
                                      .AddComponent<platform::device::SkeletonAnimation>(
                                          platform::device::SkeletonData::Parse(DoorSkeleton));
        door.animationLoadMode = Load::Custom;
        door.autoAnimationMode = mode;
        door.skeletonFilePrefix = "door_";
        door.animationPrefix = "door_";
        // All three states share the name "idle", so the suffix alone tells them apart: "-locked",
        // "-opened" and "-open", or none for an open door that is not bought.
        door.idleAnimation = "idle";
        door.openAnimation = "idle";
        door.openedIdleAnimation = "idle";
        door.idleInactiveAnimationSuffix = "-locked";
        door.openedIdleAnimationSuffix = "-opened";
        door.openAnimationSuffix = "-open";
        // Lets a day's custom name take the place of "idle", as in "door_milestone-locked".
        door.useDayConfigCustomAnimationName = true;
        door.milestone =
            &Object::Create("Milestone", &root).AddComponent<foundation::SkinableImage>();
        return door;
    }
    // The default multiplier 0 leaves the door without a milestone badge.
    static DataResponse::DayConfig Config(int day, bool active, bool bought, int multiplier = 0) {
        DataResponse::DayConfig config;
        config.Day = day;
        config.Active = active;
        config.Bought = bought;
        config.MilestoneMultiplier = multiplier;
        return config;
    }
    // Returns the animation on track 0, or an empty string when that track has no entry, so a
    // comparison fails with a readable text instead of following a null pointer.
    static std::string Playing(const AnimationDayPrefab& door) {
        const auto* entry = door.GetSkeleton()->Current(0);
        return entry ? entry->AnimationName() : "";
    }
    // The theme's milestone skeleton in the content.
    void WithMilestoneSkeleton() {
        UseContent({{std::string(MilestoneAddress), "Text", "door_milestone.json", {"default"}}});
        // The temporary stream is destroyed at the end of this statement, which writes and closes
        // the file before Start() runs. With a named stream the content could still be in its
        // buffer at that point.
        std::ofstream(folder.Path() / "content" / "door_milestone.json") << MilestoneSkeleton;
        Start();
    }
};

// The name depends on the mode first and on the door's state second. IdleOpenOpened adds the
// state's suffix, Idle ignores the state, and IdleInactive gives the inactive name even for an
// active, bought door. A custom name replaces "idle" but keeps the suffix rule of the mode.
TEST_F(AnimatedDoorTest, AnimationNamesByModeAndState) {
    Loaded();
    struct Case {
        Mode mode;
        bool active;
        bool bought;
        const char* custom;
        const char* name;
    };
    for (const Case& c : {
             Case{Mode::IdleOpenOpened, true, false, "", "door_idle"},
             Case{Mode::IdleOpenOpened, false, false, "", "door_idle-locked"},
             Case{Mode::IdleOpenOpened, true, true, "", "door_idle-opened"},
             Case{Mode::IdleOpenOpened, false, false, "milestone", "door_milestone-locked"},
             Case{Mode::IdleOpenOpened, true, true, "milestone", "door_milestone-opened"},
             Case{Mode::Idle, false, false, "", "door_idle"},
             Case{Mode::Idle, true, true, "milestone", "door_milestone"},
             Case{Mode::IdleInactive, true, true, "", "door_idle-inactive"},
         }) {
        auto& door = Door(c.mode);
        door.Initialize(Config(2, c.active, c.bought), nullptr, false);
        // This composes a name and does not look it up: "door_milestone-opened" is expected
        // although neither test skeleton contains it.
        EXPECT_EQ(door.GetFullAnimationNameByState(c.custom), c.name)
            << static_cast<int>(c.mode) << c.active << c.bought << c.custom;
    }
}

// Multiplier 1 would change nothing for the player's prize and shows no badge; 2 is the first that
// does, and its number becomes part of the picture's address, "milestone-2x".
TEST_F(AnimatedDoorTest, TheMilestoneBadgeShowsFromMultiplierTwo) {
    Loaded();
    auto& plain = Door();
    plain.Initialize(Config(1, true, false, 1), nullptr, true);
    EXPECT_FALSE(plain.milestone->GetObject().ActiveSelf());
    auto& milestone = Door();
    milestone.Initialize(Config(5, true, false, 2), nullptr, true);
    EXPECT_TRUE(milestone.milestone->GetObject().ActiveSelf());
    EXPECT_EQ(milestone.milestone->Address(),
              "dailybonuscalendardefault/images/calendar/milestone-2x");
}

// First the door plays from its own skeleton, then a custom name makes it load another one. The
// load takes some frames, so the test waits for the new name instead of expecting it directly
// after SetAnimation.
TEST_F(AnimatedDoorTest, ACustomSkeletonIsLoadedAndPlaysTheStatesLoop) {
    Loaded();
    WithMilestoneSkeleton();
    auto& door = Door();
    door.Initialize(Config(5, false, false), nullptr, true);
    EXPECT_EQ(Playing(door), "door_idle-locked") << "no custom name: the static names at once";
    door.SetAnimation("milestone");
    ASSERT_TRUE(loop.RunUntil([&] { return Playing(door) == "door_milestone-locked"; }, 5));
    // The door's first skeleton has no such animation, so finding it proves that the skeleton data
    // was exchanged and not just the name.
    EXPECT_NE(door.GetSkeleton()->Data()->Find("door_milestone"), nullptr) << "the loaded one";
    door.OnHidden();
    EXPECT_EQ(door.GetSkeleton()->TimeScale(), 0) << "hidden, it freezes";
    door.OnVisible(false);
    EXPECT_EQ(door.GetSkeleton()->TimeScale(), 1);
}

// The door is destroyed after its load was requested but before a frame has run, so the load ends
// with its target gone. Its completion must notice this and neither log an error nor try to play
// an animation.
TEST_F(AnimatedDoorTest, ADoorGoneBeforeItsLoadEndsIsLeftAlone) {
    Loaded();
    WithMilestoneSkeleton();
    auto& door = Door();
    door.Initialize(Config(5, false, false), nullptr, true);
    door.SetAnimation("milestone");
    // From here on the reference door is dangling and must not be used; the checks below therefore
    // look at the log alone.
    Object::DestroyImmediate(door.GetObject());
    // Gives the pending load time to end, as the case under test happens in its completion.
    loop.RunFrames(10);
    EXPECT_TRUE(Texts(assettest::LogLevel::Error).empty())
        << ::testing::PrintToString(Texts(assettest::LogLevel::Error));
    EXPECT_EQ(Lines("Animation not found"), 0u);
}

// Follows one door through the buy flow: the purchase shows it as opened, the collecting plays the
// open animation, and 3 s later the event is marked dirty so that the doors draw again. The events
// are raised by hand, which separates the door's reaction from the backend's answer.
TEST_F(AnimatedDoorTest, BuyingRedrawsCollectingOpensAndTheDoorsReloadThreeSecondsLater) {
    Loaded();
    auto& door = Door();
    door.Initialize(event->Data()->Calendar.Rewards[4], nullptr, true);
    EXPECT_EQ(Playing(door), "door_idle");
    int updates = 0;
    event->Updated.Subscribe([&](auto&) { ++updates; });
    door.OnTapBuyButton();
    // Two children come from Door() itself, the skeleton and the badge, and the third is the copy
    // made by the tap.
    ASSERT_EQ(door.GetObject().ChildCount(), 3u) << "the skeleton's copy for the popup";

    // A copy, so the event's own data still says "not bought". The door has to take the new state
    // from the config that is raised.
    auto bought = event->Data()->Calendar.Rewards[4];
    bought.Bought = true;
    // Each door hears every purchase and has to compare the day: this one is for day 7 and must
    // not change it.
    event->DayPurchased.Raise(Config(7, true, true));
    EXPECT_EQ(Playing(door), "door_idle") << "another door's purchase";
    event->DayPurchased.Raise(bought);
    EXPECT_EQ(Playing(door), "door_idle-opened");
    event->DayCollected.Raise(bought);
    EXPECT_EQ(Playing(door), "door_idle-open");
    // 2.9 s and then 0.2 s more bracket the 3 s delay. No update before that also shows that
    // purchase and collecting do not mark the event dirty by themselves.
    loop.RunFor(2.9);
    EXPECT_EQ(updates, 0);
    loop.RunFor(0.2);
    EXPECT_EQ(updates, 1) << "the event is dirty 3 s after the open animation";
}

// The same flow in Idle mode, which has no animation for the opened or opening state. The door
// stays on "door_idle", and as no open animation starts, the delayed redraw tied to it does not
// happen either.
TEST_F(AnimatedDoorTest, WithoutAnOpenAnimationTheIdleDoorKeepsItsLook) {
    Loaded();
    auto& door = Door(Mode::Idle);
    door.Initialize(event->Data()->Calendar.Rewards[4], nullptr, true);
    int updates = 0;
    event->Updated.Subscribe([&](auto&) { ++updates; });
    door.OnTapBuyButton();
    auto bought = event->Data()->Calendar.Rewards[4];
    bought.Bought = true;
    event->DayPurchased.Raise(bought);
    event->DayCollected.Raise(bought);
    EXPECT_EQ(Playing(door), "door_idle");
    // Four seconds is past the 3 s after which the other mode would have marked the event dirty.
    loop.RunFor(4);
    EXPECT_EQ(updates, 0) << "Idle mode marks nothing dirty";
}

}  // namespace
}  // namespace dbctest
