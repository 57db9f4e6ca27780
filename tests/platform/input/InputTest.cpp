// The input queries as the window feeds them (fingers through a frame's phases, keys, the
// mouse) and as tests set them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"

namespace {

using platform::input::Input;
using platform::input::Key;
using platform::input::Touch;
using platform::input::TouchPhase;

// Input keeps its state in static functions shared by the whole process. Resetting before and
// after each test keeps fingers and keys from leaking from one test into the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // The phases in the order of the touch list, so one comparison checks the number of fingers as
    // well.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const auto& touch : Input::Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }
};

// No event is fed at all: the queries must answer with zero and false.
TEST_F(InputTest, WithoutASourceNothingIsTouchedOrHeld) {
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::LeftAlt));
    EXPECT_EQ(Input::MousePosition().x, 0);
    EXPECT_EQ(Input::MousePosition().y, 0);
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesFrameByFrame) {
    using enum TouchPhase;
    // Starts a new frame; the events that follow count for it until the next call.
    Input::BeginFrame();
    Input::TouchDown(7, {10, 20});
    Input::TouchMove(7, {12, 22});  // same frame: still the frame it began in
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{Began});
    // The position follows the move although the phase stays Began.
    EXPECT_EQ(Input::GetTouch(0).position.y, 22);

    Input::BeginFrame();
    // Finger 7 gets no event in this frame and so turns Stationary.
    Input::TouchDown(8, {50, 60});
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{Stationary, Began}));

    Input::BeginFrame();
    Input::TouchMove(7, {30, 40});
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{Moved, Stationary}));

    Input::BeginFrame();
    // The lift carries its own position, which replaces the last one: x goes from 30 to 31.
    Input::TouchUp(7, {31, 41});
    // An ended finger is still reported in the frame it ended in.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{Ended, Stationary}));
    EXPECT_EQ(Input::GetTouch(0).position.x, 31);

    // The next frame drops finger 7, and finger 8 moves up to index 0.
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
}

TEST_F(InputTest, UnknownOrEndedFingersAreIgnored) {
    Input::TouchMove(3, {1, 1});
    Input::TouchUp(4, {1, 1});
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::TouchDown(5, {1, 1});
    Input::TouchUp(5, {2, 2});
    // No frame began since the lift, so finger 5 is still listed. The late move must neither
    // revive it nor shift it from x 2 to 9.
    Input::TouchMove(5, {9, 9});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position.x, 2);
}

TEST_F(InputTest, ATouchOutsideTheListIsADefaultTouch) {
    Input::SetTouches({{1, {5, 6}, TouchPhase::Moved}});
    // With one touch in the list only index 0 is valid: these lie below it, just past it and far
    // past it.
    for (int index : {-1, 1, 100}) {
        SCOPED_TRACE(index);
        const Touch touch = Input::GetTouch(index);
        // The listed touch has finger 1, so a 0 here cannot come from it.
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.position.x, 0);
    }
    EXPECT_EQ(Input::GetTouch(0).position.y, 6);
}

TEST_F(InputTest, KeysAreHeldUntilReleasedOneByOneOrAllTogether) {
    Input::SetKey(Key::LeftAlt, true);
    Input::SetKey(Key::F, true);
    Input::SetKey(Key::Alpha4, true);
    Input::SetKey(Key::F, false);
    EXPECT_TRUE(Input::GetKey(Key::LeftAlt));
    EXPECT_FALSE(Input::GetKey(Key::F));
    EXPECT_TRUE(Input::GetKey(Key::Alpha4));
    // The left and right Alt keys are held separately.
    EXPECT_FALSE(Input::GetKey(Key::RightAlt));

    Input::ReleaseKeys();
    EXPECT_FALSE(Input::GetKey(Key::LeftAlt));
    EXPECT_FALSE(Input::GetKey(Key::Alpha4));
}

TEST_F(InputTest, ResetForgetsTouchesKeysAndTheMouse) {
    Input::SetTouches({{1, {5, 6}, TouchPhase::Began}});
    Input::SetKey(Key::Escape, true);
    Input::SetMousePosition({40, 50});
    // Shows the position was really set, so the zero after Reset means something.
    EXPECT_EQ(Input::MousePosition().x, 40);
    Input::Reset();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_EQ(Input::MousePosition().x, 0);
}

}  // namespace
