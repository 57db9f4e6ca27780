/*
 * Forwards the client's window and screenshot calls to two separate renderers, each created only
 * when asked for. Both get the same configure callback, so the greyscale material is named alike
 * on screen and in pictures.
 */
#include "SdlDisplay.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/ImgFX.h"
#include "render/LayoutInspector.h"
#include "render/UiRenderer.h"

SdlDisplay::SdlDisplay()
    : _configure([](render::UiRenderer& ui) {
          ui.SetGreyscaleMaterial(std::string(foundation::ImgFX::GREYSCALESHADER),
                                  std::string(foundation::ImgFX::GreyscaleAmount));
      }) {}

SdlDisplay::~SdlDisplay() = default;

bool SdlDisplay::OpenWindow(std::function<void(bool hasFocus)> onFocus, std::string* error) {
    _window = render::Window::Open(_configure, error);
    if (!_window) {
        return false;
    }
    _window->SetFocusHandler(std::move(onFocus));
    return true;
}

// Without an open window this does nothing, and so does DrawWindow.
void SdlDisplay::PumpWindow() {
    if (_window) {
        _window->PumpEvents();
    }
}

void SdlDisplay::DrawWindow() {
    if (_window) {
        _window->Draw();
    }
}

// False while no window is open: a run that only takes screenshots never reads as closed.
bool SdlDisplay::WindowClosed() const {
    return _window && _window->CloseRequested();
}

bool SdlDisplay::Screenshot(const std::filesystem::path& file, std::string* error) {
    // The first picture creates the renderer and later ones reuse it.
    if (!_offscreen) {
        _offscreen = std::make_unique<render::OffscreenRenderer>(_configure);
    }
    if (!_offscreen->Capture(file, error)) {
        return false;
    }
    // Each picture says what in it a player would see as broken.
    for (const render::LayoutFinding& finding : render::InspectLayout()) {
        // Findings are only logged; the capture still counts as a success.
        foundation::Log::Warning("Layout: " + finding.Describe(), foundation::LogChannel::Render);
    }
    return true;
}
