#pragma once
// OffscreenRenderer: draws the UI model with SDL's software renderer into a memory surface of
// the screen's size (namespace render): no display and no video driver are needed, so
// screenshots work headless and in CI.
//
//   OffscreenRenderer offscreen([](UiRenderer& ui) { ui.SetGreyscaleMaterial(...); });
//   Picture picture = offscreen.Render();                  // Screen::Width() x Height()
//   std::string error;
//   if (!offscreen.Capture("shot.png", &error)) ...        // Render, then a PNG file
//
// The surface follows Screen's resolution at each Render; a new size makes a new software
// renderer, set up again by `configure`. Textures are uploaded once per renderer: this one
// keeps its own, apart from a window's. Without pixels (the renderer could not be made)
// Render gives an empty picture and Capture fails with SDL's reason.
//
// Rules: main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "render/PngFile.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace render {

class UiRenderer;

class OffscreenRenderer {
public:
    using Configure = std::function<void(UiRenderer&)>;

    explicit OffscreenRenderer(Configure configure = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    Picture Render();
    bool Capture(const std::filesystem::path& file, std::string* error);
    // Textures uploaded and still held by a sprite after the last Render.
    std::size_t UploadedTextures() const;

private:
    bool Prepare(std::string* error);
    void Release();

    Configure _configure;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<UiRenderer> _ui;
};

}  // namespace render
