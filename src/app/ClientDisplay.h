#pragma once
// ClientDisplay: what the client needs of a renderer (namespace app): a window and offscreen
// pictures. The app library draws nothing itself; casino-client installs the SDL renderer's
// display, and a run without one can neither open a window nor take a screenshot.
//
//   int code = RunClient(parsed, &display);     // display outlives the run
//
// Rules: main thread only.

#include <filesystem>
#include <functional>
#include <string>

namespace app {

class ClientDisplay {
public:
    virtual ~ClientDisplay() = default;

    // Opens the window; false with the reason ("no display for --window: ...").
    // `onFocus` receives the window's focus changes.
    virtual bool OpenWindow(std::function<void(bool hasFocus)> onFocus, std::string* error) = 0;
    // Hands the window's pending input to the UI (first in each frame).
    virtual void PumpWindow() = 0;
    // Draws the window (after the frame's late step).
    virtual void DrawWindow() = 0;
    virtual bool WindowClosed() const = 0;
    // Draws one frame offscreen and writes it as a PNG of the screen's size.
    virtual bool Screenshot(const std::filesystem::path& file, std::string* error) = 0;
};

}  // namespace app
