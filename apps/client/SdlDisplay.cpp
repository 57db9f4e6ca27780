#include "SdlDisplay.h"

#include <string>

#include "foundation/assets/ImgFX.h"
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

bool SdlDisplay::WindowClosed() const {
    return _window && _window->CloseRequested();
}

bool SdlDisplay::Screenshot(const std::filesystem::path& file, std::string* error) {
    if (!_offscreen) {
        _offscreen = std::make_unique<render::OffscreenRenderer>(_configure);
    }
    return _offscreen->Capture(file, error);
}
