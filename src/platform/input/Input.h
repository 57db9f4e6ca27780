#pragma once
// Input: what the fingers and keys are doing in this frame, as the frame's code asks it
// (namespace platform::input): the touches with their position and phase, whether a key is
// held, and where the mouse is.
//
//   if (Input::TouchCount() == 4) { auto start = Input::GetTouch(0).position; ... }
//   if (Input::GetKey(Key::LeftAlt) && Input::GetKey(Key::F)) ...
//
// Positions are screen pixels with the origin at the lower left (as the UI counts them).
//
// Sources. The window feeds it from its events: BeginFrame first in each frame (touches that
// ended last frame go, the others become Stationary), then TouchDown / TouchMove / TouchUp,
// SetKey and SetMousePosition per event; a touch that ends stays reported, as Ended, for the
// frame it ended in. Tests set the state directly (SetTouches, SetKey) and Reset it. The
// headless client has no source: no touches, no keys held, the mouse at (0, 0).
//
// Rules: main thread only. Process-wide state.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    long long fingerId = 0;
    engine::Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The keys the program reads.
enum class Key {
    LeftAlt,
    RightAlt,
    LeftControl,
    LeftShift,
    Escape,
    Return,
    F,
    Alpha4,
    Tab,
    UpArrow,
    DownArrow,
    KeypadEnter
};

// "LeftAlt", "RightAlt", "LeftControl", "LeftShift", "Escape", "Return", "F", "4", "Tab",
// "UpArrow", "DownArrow", "KeypadEnter"; nullopt for any other name.
std::optional<Key> KeyNamed(std::string_view name);

class Input {
public:
    // --- Queries
    static int TouchCount();
    // The touch at `index` (0 .. TouchCount() - 1); a default touch outside that range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool GetKey(Key key);
    static engine::Vector2 MousePosition();

    // --- Sources
    static void SetTouches(std::vector<Touch> touches);
    static void SetKey(Key key, bool held);
    // Every key up (the window lost focus: its key releases go elsewhere).
    static void ReleaseKeys();
    static void SetMousePosition(engine::Vector2 position);
    static void BeginFrame();
    // A known finger going down again moves it; a move or lift of an unknown finger is ignored.
    static void TouchDown(long long fingerId, engine::Vector2 position);
    static void TouchMove(long long fingerId, engine::Vector2 position);
    static void TouchUp(long long fingerId, engine::Vector2 position);
    // No touches, no keys, the mouse at (0, 0).
    static void Reset();
};

}  // namespace platform::input
