#pragma once
// SdlDisplay: the client's display on the SDL2 renderer: the window and offscreen pictures
// of app::ClientDisplay, with the system's greyscale material named to the renderer.
//
//   SdlDisplay display;
//   return app::RunClient(parsed, &display);

#include <memory>

#include "app/ClientDisplay.h"
#include "render/OffscreenRenderer.h"
#include "render/Window.h"

class SdlDisplay final : public app::ClientDisplay {
public:
    SdlDisplay();
    ~SdlDisplay() override;

    bool OpenWindow(std::function<void(bool hasFocus)> onFocus, std::string* error) override;
    void PumpWindow() override;
    void DrawWindow() override;
    bool WindowClosed() const override;
    bool Screenshot(const std::filesystem::path& file, std::string* error) override;

private:
    render::OffscreenRenderer::Configure _configure;
    std::unique_ptr<render::Window> _window;
    std::unique_ptr<render::OffscreenRenderer> _offscreen;
};
