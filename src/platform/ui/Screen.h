#pragma once
// Screen: the device screen as the UI sees it: size in pixels, safe area, display cut-outs,
// and the display settings the app may change (sleep, vertical sync, target frame rate).
//
//   Screen::SetResolution(1920, 1080);              // screen-space canvases resize
//   Screen::SetCutouts({{0, 0, 80, 1080}});         // a notch on the left
//   Screen::SetTargetFrameRate(30);                 // forwards to the running Loop
//
// Headless, the values are whatever the program (or a test) sets; the defaults are a
// 1920 x 1080 landscape phone without cut-outs, a safe area covering the screen, the system
// sleep setting, vsync on (1) and 60 frames per second.
//
// Rules: main thread only. The state is process-wide and outlives loops; tests call Reset.
// The safe area follows the resolution until one is set explicitly.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 pixel are refused (logged) and the old size kept.
    static void SetResolution(int width, int height);

    // The part of the screen not covered by rounded corners, notches or system bars.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Display cut-outs (notches, camera holes), in screen pixels.
    static const std::vector<Rect>& Cutouts();
    static void SetCutouts(std::vector<Rect> cutouts);

    static bool NeverSleep();
    static void SetNeverSleep(bool neverSleep);
    // 0: off; 1: every display refresh; 2: every second one.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Reads and writes the running Loop's target frame rate; without a loop the value is
    // kept and applied to no loop (the next loop starts at its own default).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Raised after the resolution changed.
    static engine::Event<>& ResolutionChanged();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace platform::ui
