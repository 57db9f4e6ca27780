/*
 * Opens an SDL window with its renderer, turns SDL events into calls on the input and UI event
 * layers, and presents the drawn UI. Opening builds the parts in dependency order, and the
 * destructor takes them down in reverse, including after a failure halfway. Each pump empties the
 * SDL queue, and a resize found there changes only the Screen's resolution. The next draw notices
 * the new size and passes it to the renderer before the UI is painted.
 */
#include "render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "render/UiRenderer.h"

namespace render {
namespace {

using platform::input::Input;
using platform::input::Key;
using platform::ui::EventSystem;
using platform::ui::Screen;

// Leaves room for the desktop's panels and the window's frame.
constexpr double kDesktopShare = 0.9;

// Matches scancodes, which name a key's physical position, so the keyboard layout does not change
// the result. A key that is not listed gives nullopt, and PumpEvents then ignores it.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_F:
            return Key::F;
        case SDL_SCANCODE_4:
            return Key::Alpha4;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const OffscreenRenderer::Configure& configure,
                                     std::string* error) {
    // Appends SDL's current error text, so it has to run before another SDL call can replace that
    // text. The caller may pass a null error pointer to go without the message.
    const auto fail = [&](const std::string& what) {
        if (error) {
            *error = what + SDL_GetError();
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("no display for --window: ");
    }
    // Without a display SDL falls back to its offscreen driver: a window nobody sees is no
    // window, unless that driver was asked for by name (SDL_VIDEODRIVER, as tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // No Window exists yet whose destructor would stop the video subsystem, so this path stops
        // it itself. The error is set afterwards, so that fail reads this message and not one left
        // by the shutdown.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("only SDL's %s video driver is available", driver.c_str());
        return fail("no display for --window: ");
    }
    // From here on the destructor balances the SDL_InitSubSystem above, on early returns too. The
    // constructor is private, which rules out std::make_unique.
    std::unique_ptr<Window> window(new Window());
    const int width = Screen::Width();
    const int height = Screen::Height();
    SDL_Rect desktop{0, 0, width, height};
    // If the usable bounds can't be read or are empty, the scale stays 1. Otherwise the tighter
    // side decides, and the 1.0 keeps a small screen from being enlarged. A 1920x1080 screen on a
    // usable 1600x900 desktop gets min(1, 1440/1920, 810/1080) = 0.75, hence a 1440x810 window.
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        window->_scale =
            std::min({1.0, kDesktopShare * desktop.w / width, kDesktopShare * desktop.h / height});
    }
    window->_window = SDL_CreateWindow(
        "casino-client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        std::max(1, static_cast<int>(std::lround(width * window->_scale))),
        std::max(1, static_cast<int>(std::lround(height * window->_scale))), SDL_WINDOW_RESIZABLE);
    if (!window->_window) {
        // The message is built before the local window is destroyed, so the SDL calls in its
        // destructor can't disturb the error text.
        return fail("no display for --window: ");
    }
    window->_renderer = SDL_CreateRenderer(window->_window, -1, 0);
    if (!window->_renderer) {
        return fail("no renderer for --window: ");
    }
    window->_logicalWidth = width;
    window->_logicalHeight = height;
    // Drawing code keeps working in screen pixels whatever the window's size; SDL scales the
    // output and converts mouse event positions back to the same units.
    SDL_RenderSetLogicalSize(window->_renderer, width, height);
    window->_ui = std::make_unique<UiRenderer>(window->_renderer);
    // Runs once, after the UI renderer exists and before the caller can draw a first frame.
    if (configure) {
        configure(*window->_ui);
    }
    return window;
}

// Also runs for a window that Open gave up on, hence the null checks. The UI renderer goes first
// because it works with the SDL renderer without owning it; the SDL renderer goes before the
// window it draws to, and the video subsystem last.
Window::~Window() {
    _ui.reset();
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Handles all queued events in arrival order, so a press and its release within one frame both get
// through. Mouse buttons, moves and the wheel need a current EventSystem; touches, keys and the
// stored mouse position go to Input without one.
void Window::PumpEvents() {
    // Mouse positions arrive in the renderer's logical pixels (the screen's), y down.
    const auto point = [](int x, int y) {
        return platform::engine::Vector2{static_cast<double>(x),
                                         static_cast<double>(Screen::Height() - y)};
    };
    // Fingers arrive normalised to the window (0..1, y down).
    const auto finger = [](const SDL_TouchFingerEvent& f) {
        // On a 1920x1080 screen a finger at (0.25, 0.25) becomes (480, 810), measured from the
        // lower left.
        return platform::engine::Vector2{f.x * Screen::Width(), (1.0 - f.y) * Screen::Height()};
    };
    // Has to precede the polling loop, so that the events read below belong to the new frame.
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Looked up again for each event, so a change made while handling one event counts for the
        // next.
        EventSystem* events = EventSystem::Current();
        switch (event.type) {
            case SDL_QUIT:
                _closeRequested = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (events) {
                    // Any button other than right or middle, side buttons included, is passed on
                    // as Left.
                    events->PointerDown(point(event.button.x, event.button.y),
                                        event.button.button == SDL_BUTTON_RIGHT
                                            ? platform::ui::PointerButton::Right
                                        : event.button.button == SDL_BUTTON_MIDDLE
                                            ? platform::ui::PointerButton::Middle
                                            : platform::ui::PointerButton::Left);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (events) {
                    events->PointerUp(point(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                Input::SetMousePosition(point(event.motion.x, event.motion.y));
                if (events) {
                    events->PointerMove(point(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (events) {
                    int x = 0;
                    int y = 0;
                    // SDL_GetMouseState reports window coordinates, which the logical size does
                    // not affect, unlike the positions in mouse events. They are therefore
                    // converted by hand before the y flip.
                    SDL_GetMouseState(&x, &y);
                    float lx = 0;
                    float ly = 0;
                    SDL_RenderWindowToLogical(_renderer, x, y, &lx, &ly);
                    events->Scroll(
                        point(static_cast<int>(lx), static_cast<int>(ly)),
                        {static_cast<double>(event.wheel.x), static_cast<double>(event.wheel.y)});
                }
                break;
            case SDL_FINGERDOWN:
                Input::TouchDown(static_cast<long long>(event.tfinger.fingerId),
                                 finger(event.tfinger));
                break;
            case SDL_FINGERMOTION:
                Input::TouchMove(static_cast<long long>(event.tfinger.fingerId),
                                 finger(event.tfinger));
                break;
            case SDL_FINGERUP:
                Input::TouchUp(static_cast<long long>(event.tfinger.fingerId),
                               finger(event.tfinger));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (auto key = KeyOf(event.key.keysym.scancode)) {
                    Input::SetKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && _onFocus) {
                    _onFocus(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // A key let go while another window has the focus may not be reported here and
                    // would seem held. The keys are released before the handler runs, and also
                    // when no handler is set.
                    Input::ReleaseKeys();
                    if (_onFocus) {
                        _onFocus(false);
                    }
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Dividing by the opening scale keeps the ratio of window to screen pixels: at
                    // 0.75, a window resized to 720x405 gives a 960x540 screen. The lower limit of
                    // 1 keeps the resolution from reaching zero.
                    Screen::SetResolution(
                        std::max(1, static_cast<int>(std::lround(event.window.data1 / _scale))),
                        std::max(1, static_cast<int>(std::lround(event.window.data2 / _scale))));
                }
                break;
            default:
                break;
        }
    }
}

void Window::Draw() {
    // Compares with the size last applied, so a resolution changed by other code than the resize
    // event is picked up too.
    if (_logicalWidth != Screen::Width() || _logicalHeight != Screen::Height()) {
        _logicalWidth = Screen::Width();
        _logicalHeight = Screen::Height();
        SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
    }
    _ui->Draw();
    SDL_RenderPresent(_renderer);
}

}  // namespace render
