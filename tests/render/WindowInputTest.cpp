// The window feeds the input queries from its events: fingers through their phases (y counted
// from the bottom), the keys the program reads, the mouse; focus loss lets every key go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "render/Window.h"

namespace {

using platform::input::Input;
using platform::input::Key;
using platform::input::TouchPhase;
using platform::ui::Screen;

// Each test queues SDL events by hand and lets PumpEvents carry them into the static Input state
// it then queries, so nothing changes until the pump runs.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the offscreen driver's GL libraries leak when SDL unloads them; the "
                        "unsanitized suite runs this test";
#endif
        // SDL picks its video driver when the video subsystem starts, so the variable must be set
        // before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Screen::Reset();
        // Unequal sides make a swapped axis show: x scales by 400, y by 200.
        Screen::SetResolution(400, 200);
        Input::Reset();
        std::string error;
        window = render::Window::Open({}, &error);
        if (!window) {
            GTEST_SKIP() << "no offscreen window: " << error;
        }
    }
    void TearDown() override {
        // This also runs after a skip in SetUp, when the pointer may be null; resetting it is then
        // a no-op.
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        Input::Reset();
        Screen::Reset();
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // Just the scancode is filled in, so the key has to be recognised by its position, not by its
    // character.
    static void KeyEvent(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<render::Window> window;
};

TEST_F(WindowInputTest, FingersReachTheTouchQueriesFrameByFrame) {
    // x is 0.25 * 400 = 100; y is flipped, (1 - 0.25) * 200 = 150.
    Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
    window->PumpEvents();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).position.x, 100);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).position.y, 150) << "the UI counts from the bottom";

    Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f);
    window->PumpEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(Input::GetTouch(0).position.y, 100);

    Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    window->PumpEvents();
    // A lifted finger stays readable for one pump as Ended; the next pump, without events, drops
    // it.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    window->PumpEvents();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, KeysAreHeldFromPressToReleaseAndFocusLossLetsThemGo) {
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_4);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q);  // not one the program reads
    window->PumpEvents();
    EXPECT_TRUE(Input::GetKey(Key::LeftAlt));
    EXPECT_TRUE(Input::GetKey(Key::F));
    EXPECT_TRUE(Input::GetKey(Key::Alpha4));

    KeyEvent(SDL_KEYUP, SDL_SCANCODE_F);
    window->PumpEvents();
    EXPECT_FALSE(Input::GetKey(Key::F));
    EXPECT_TRUE(Input::GetKey(Key::LeftAlt));

    // No key-up is queued for the two keys still held, so the focus event alone has to release
    // them.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    window->PumpEvents();
    EXPECT_FALSE(Input::GetKey(Key::LeftAlt));
    EXPECT_FALSE(Input::GetKey(Key::Alpha4));
}

}  // namespace
