#pragma once
// Window: a desktop window that shows the UI model and feeds the mouse back into it
// (namespace render). It opens at the screen's size (Screen::Width x Height), scaled down to
// fit the desktop; the picture is always drawn at the screen's size and scaled to the window.
//
//   std::string error;
//   auto window = Window::Open(configure, &error);    // nullptr: "no display ..." in error
//   window->SetFocusHandler([&](bool focus) { events.SetFocus(focus); });
//   loop.AddPoller([&] { window->PumpEvents(); });    // input first in the frame
//   loop.AddHook(FramePhase::EndOfFrame, [&] { window->Draw(); });
//
// Input: mouse presses, moves, releases and wheel steps reach EventSystem::Current() at the
// matching screen point (y flipped: the UI's origin is the lower left); focus changes reach
// the focus handler; a resize sets Screen::SetResolution (divided by the fit-to-desktop
// scale); closing the window sets CloseRequested.
//
// Rules: main thread only; one window per process (it starts and stops SDL's video).

#include <functional>
#include <memory>
#include <string>

#include "render/OffscreenRenderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace render {

class UiRenderer;

class Window {
public:
    static std::unique_ptr<Window> Open(const OffscreenRenderer::Configure& configure,
                                        std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetFocusHandler(std::function<void(bool)> handler) { _onFocus = std::move(handler); }
    void PumpEvents();
    void Draw();
    bool CloseRequested() const { return _closeRequested; }

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<UiRenderer> _ui;
    double _scale = 1;
    int _logicalWidth = 0;
    int _logicalHeight = 0;
    std::function<void(bool)> _onFocus;
    bool _closeRequested = false;
};

}  // namespace render
