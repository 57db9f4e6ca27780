#pragma once
// TextDrawer: draws a Text graphic with SDL2_ttf (namespace render). The model's own lines
// (Text::Lines, as the headless metric laid them out) are kept; each line is placed by the
// alignment inside the rect at 1.2 x its largest font size, as the model counts, and its
// glyphs are drawn with the real font at ComputedFontSize x the output scale, per glyph in
// the rich text's colour, size, bold and italic. A colour gradient tints each run's corners.
// Inline sprites show as the sprite the resolver finds, else as a box of one em.
//
//   TextDrawer text(renderer, fonts, textures);
//   text.Draw(label, map, groupAlpha, clip);
//   text.EndFrame();                  // frees the runs that were not drawn this frame
//
// Rules: main thread only; renderer, fonts and textures outlive the drawer.

#include <functional>
#include <map>
#include <string>

#include "platform/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::ui {
class Text;
}

namespace render {

class FontCache;
class TextureCache;
namespace internal {
struct ScreenMap;
}

class TextDrawer {
public:
    // The font file of a font address; "" for the bundled font.
    using FontResolver = std::function<std::string(const std::string& address)>;
    // The sprite named by an inline sprite tag, or nullptr.
    using SpriteResolver =
        std::function<platform::ui::SpriteRef(const std::string& atlas, const std::string& name)>;

    TextDrawer(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures)
        : _renderer(renderer), _fonts(fonts), _textures(textures) {}
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    void SetFontResolver(FontResolver resolver) { _fontResolver = std::move(resolver); }
    void SetSpriteResolver(SpriteResolver resolver) { _spriteResolver = std::move(resolver); }

    void Draw(const platform::ui::Text& text, const internal::ScreenMap& map, double groupAlpha);
    void EndFrame();

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    const Run* RunOf(void* font, const std::string& text);

    SDL_Renderer* _renderer;
    FontCache& _fonts;
    TextureCache& _textures;
    FontResolver _fontResolver;
    SpriteResolver _spriteResolver;
    std::map<std::pair<void*, std::string>, Run> _runs;
};

}  // namespace render
