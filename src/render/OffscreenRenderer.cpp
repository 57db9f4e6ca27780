/*
 * Keeps a surface, a software renderer that draws into it and a UiRenderer, and copies the
 * finished pixels out as a Picture. Render and Capture both start with Prepare, which rebuilds all
 * three when the screen's size has changed and otherwise keeps them. Release tears them down and
 * leaves null pointers, so it may run at any stage.
 */
#include "render/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/ui/Screen.h"
#include "render/UiRenderer.h"

namespace render {

OffscreenRenderer::OffscreenRenderer(Configure configure) : _configure(std::move(configure)) {}

OffscreenRenderer::~OffscreenRenderer() {
    Release();
}

void OffscreenRenderer::Release() {
    // The order matters: _ui frees textures that belong to the renderer, and the renderer draws
    // into the surface.
    _ui.reset();
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

bool OffscreenRenderer::Prepare(std::string* error) {
    const int width = platform::ui::Screen::Width();
    const int height = platform::ui::Screen::Height();
    if (_surface && _surface->w == width && _surface->h == height) {
        return true;
    }
    Release();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_renderer) {
        if (error) {
            *error = std::string("no software renderer: ") + SDL_GetError();
        }
        // Frees a surface whose renderer could not be made, so the next Prepare starts afresh.
        Release();
        return false;
    }
    _ui = std::make_unique<UiRenderer>(_renderer);
    if (_configure) {
        _configure(*_ui);
    }
    return true;
}

Picture OffscreenRenderer::Render() {
    Picture picture;
    if (!Prepare(nullptr)) {
        return picture;
    }
    _ui->Draw();
    SDL_RenderPresent(_renderer);
    picture.width = _surface->w;
    picture.height = _surface->h;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    SDL_LockSurface(_surface);
    const auto* pixels = static_cast<const std::uint8_t*>(_surface->pixels);
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    // Rows are copied one by one because the surface's pitch may be larger than width x 4.
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(picture.rgba.data() + y * row,
                    pixels + static_cast<std::size_t>(y) * _surface->pitch, row);
    }
    SDL_UnlockSurface(_surface);
    return picture;
}

std::size_t OffscreenRenderer::UploadedTextures() const {
    return _ui ? _ui->UploadedTextures() : 0;
}

bool OffscreenRenderer::Capture(const std::filesystem::path& file, std::string* error) {
    // Prepared here first to get the error text; the Prepare inside Render then finds the size
    // unchanged and returns at once.
    if (!Prepare(error)) {
        return false;
    }
    return WritePng(file, Render(), error);
}

}  // namespace render
