#pragma once
// UiRenderer: draws the platform's UI model into an SDL renderer whose output is the screen's
// size (namespace render). One Draw is one frame: every graphic in DrawOrder (the reverse of
// the raycast order), each quad placed by its rect transform's world corners through its
// canvas's camera, clipped by the RectMask2Ds above it.
//
//   UiRenderer ui(sdlRenderer);                  // the SDL renderer is not owned
//   ui.SetGreyscaleMaterial("Gelv/2DGreyscale", "_GreyscaleAmount");
//   ui.Draw();                                   // then SDL_RenderPresent
//
// Images: the sprite's rect of its texture (ImageMesh), tinted by the colour at
// EffectiveAlpha; without a sprite, or with a sprite that has no pixels, a quad of the colour
// (the latter logged once per texture on channel "render"). Texts: TextDrawer. The greyscale
// material blends toward a grey copy of the texture by its amount; other materials draw as the
// default. Web views (Panels) show as a dark box with their URL without query and fragment.
// Last comes one pass of the immediate-mode GUI (platform::ui::ImmediateGui): its boxes and
// text lines over everything else.
//
// Rules: main thread only; the SDL renderer outlives this object.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/TextDrawer.h"

struct SDL_Renderer;

namespace platform::ui {
struct GuiCommand;
class LineRenderer;
}  // namespace platform::ui

namespace render {

class FontCache;
class TextureCache;
struct DrawItem;
namespace internal {
struct ScreenMap;
}

class UiRenderer {
public:
    // A web view's screen rectangle (x, y from the top left) and its URL.
    struct Panel {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::string url;
    };
    using PanelSource = std::function<std::vector<Panel>()>;

    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetFontResolver(TextDrawer::FontResolver resolver);
    void SetSpriteResolver(TextDrawer::SpriteResolver resolver);
    void SetGreyscaleMaterial(std::string shader, std::string amountProperty);
    void SetPanelSource(PanelSource source) { _panels = std::move(source); }

    // Clears to black and draws the whole UI model.
    void Draw();
    std::size_t UploadedTextures() const;

    // "https://host/path" of a URL: no query, no fragment (they may carry a session).
    static std::string WithoutQuery(const std::string& url);

private:
    void DrawItemOf(const DrawItem& item, int screenHeight);
    void DrawLine(const platform::ui::LineRenderer& line, const internal::ScreenMap& map);
    void DrawPanel(const Panel& panel);
    void DrawGui(const platform::ui::GuiCommand& command);

    SDL_Renderer* _renderer;
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<TextDrawer> _text;
    std::string _greyShader;
    std::string _greyAmount;
    PanelSource _panels;
    std::set<std::string> _reportedWithoutPixels;
};

}  // namespace render
