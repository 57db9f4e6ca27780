/*
 * Drives a FrameAnimator with a manual clock at 20 frames a second and checks which clip events
 * fire, when, and what state is left. The fixture registers two clips and writes each fired event
 * into a journal as hundredths of a second and a name. The tests call Play, run the loop for a
 * stretch of time and then compare the journal with the animator's state. Time moves only through
 * the loop, so results do not depend on the machine's speed.
 */
#include "platform/device/animation/FrameAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace platform::device {
namespace {

using engine::Object;

// The frame animator on 0.05 s frames: the clip's events at their times and in order, a clip
// that holds its end, a Play from a handler that ends the old clip's events, an unknown state.
class FrameAnimatorTest : public ::testing::Test {
protected:
    // Members are built in this order, so the loop receives a finished clock and the animator is
    // created once the loop exists.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    FrameAnimator& animator = Object::Create("Cup").AddComponent<FrameAnimator>();
    std::vector<std::string> journal;

    FrameAnimatorTest() {
        loop.SetTargetFrameRate(20);
        // The events are listed out of time order, 0.5 before 0 and 0.2, yet the first test
        // expects them by time.
        animator.AddState({"throw", 0.5, {{0.5, "End"}, {0, "Start"}, {0.2, "Sfx"}}});
        animator.AddState({"fall", 0.1, {{0.1, "FallEnd"}}});
        animator.EventFired.Subscribe([this](const std::string& name) {
            // Rounding keeps a time that floating point leaves just below a whole hundredth from
            // being stamped one too low.
            journal.push_back(std::to_string(std::lround(engine::Time::Now() * 100)) + " " + name);
        });
        loop.RunFrame();
    }
};

TEST_F(FrameAnimatorTest, EventsFireAtTheirTimesInOrderAndTheClipHoldsItsEnd) {
    ASSERT_TRUE(animator.Play("throw"));
    const double started = engine::Time::Now();
    loop.RunFor(1);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_NE(journal[0].find(" Start"), std::string::npos);
    EXPECT_NE(journal[1].find(" Sfx"), std::string::npos);
    EXPECT_NE(journal[2].find(" End"), std::string::npos);
    // stol stops at the space, so "55 End" reads as 55. Measured from a start at 0.05 s that is 55
    // - 5 = 50, the clip's length in hundredths.
    EXPECT_EQ(std::stol(journal[2]) - std::lround(started * 100), 50) << journal[2];
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0.5);
    ASSERT_TRUE(animator.Play("throw"));
    loop.RunFor(1);
    EXPECT_EQ(journal.size(), 6u) << "Play starts the clip over";
}

// The new clip starts inside the callback for the event at 0, so Sfx and End of "throw" must never
// arrive, although the loop runs well past their times.
TEST_F(FrameAnimatorTest, APlayFromAHandlerEndsTheEventsOfTheClipItInterrupted) {
    animator.EventFired.Subscribe([this](const std::string& name) {
        if (name == "Start") {
            animator.Play("fall");
        }
    });
    ASSERT_TRUE(animator.Play("throw"));
    loop.RunFor(1);
    std::vector<std::string> names;
    for (const auto& line : journal) {
        names.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "FallEnd"}));
    EXPECT_EQ(animator.CurrentState(), "fall");
}

TEST_F(FrameAnimatorTest, AnUnknownStateChangesNothingAndStopHolds) {
    testing::LogCapture log;
    EXPECT_FALSE(animator.Play("missing"));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Animator state not found: missing"});
    EXPECT_FALSE(animator.IsPlaying());
    ASSERT_TRUE(animator.Play("throw"));
    loop.RunFor(0.1);
    // Only 0.1 s has run, so the event at 0.2 s is still ahead and must stay unfired after Stop.
    animator.Stop();
    const double held = animator.StateTime();
    // A refused Play after Stop must neither resume the held clip nor replace its name.
    EXPECT_FALSE(animator.Play("missing"));
    loop.RunFor(1);
    EXPECT_EQ(animator.CurrentState(), "throw");
    EXPECT_DOUBLE_EQ(animator.StateTime(), held);
    EXPECT_EQ(journal.size(), 1u) << "only the event at 0";
}

}  // namespace
}  // namespace platform::device
