#pragma once
// FontCache: open TrueType fonts by file, pixel size and style (namespace render). A file
// that cannot be opened falls back to the bundled font (DejaVu Sans of fonts-dejavu-core)
// with one error line per file; without that too, Get reads nullptr and text is not drawn.
//
//   TTF_Font* font = fonts.Get("", 40, /*bold=*/true, /*italic=*/false);   // "": bundled
//
// Rules: main thread only; SDL_ttf must stay initialised while the cache lives (it holds
// its own TTF_Init reference).

#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace render {

class FontCache {
public:
    static constexpr const char* kBundledFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* Get(const std::string& file, int pixelSize, bool bold, bool italic,
                  bool strikethrough = false);

private:
    TTF_Font* Open(const std::string& file, int pixelSize);

    bool _initialised = false;
    std::map<std::tuple<std::string, int, bool, bool, bool>, TTF_Font*> _fonts;
    std::set<std::string> _failed;
};

}  // namespace render
