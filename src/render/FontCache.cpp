/*
 * Opens fonts through SDL_ttf on first use and keeps them until the cache is destroyed. Get turns
 * a request into a key, looks it up and otherwise calls Open, for the wanted file and then for the
 * bundled one. Open remembers failed files whatever the size, so they are not tried or logged
 * again.
 */
#include "render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace render {
namespace {

using foundation::LogChannel::Render;

constexpr int kMaxPixelSize = 512;

}  // namespace

FontCache::FontCache() {
    _initialised = TTF_Init() == 0;
    if (!_initialised) {
        foundation::Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError(), Render);
    }
}

// Fonts must be closed before TTF_Quit. A fallback is opened anew for its key, so no handle sits
// under two keys and gets closed twice.
FontCache::~FontCache() {
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (_initialised) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::Open(const std::string& file, int pixelSize) {
    if (_failed.contains(file)) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        _failed.insert(file);
        const bool bundled = file == kBundledFont;
        foundation::Log::Error(
            "font " + file + " cannot be opened (" + TTF_GetError() +
                (bundled ? "); texts are not drawn" : "); the bundled font is used"),
            Render);
    }
    return font;
}

TTF_Font* FontCache::Get(const std::string& file, int pixelSize, bool bold, bool italic,
                         bool strikethrough) {
    if (!_initialised) {
        return nullptr;
    }
    // Sizes out of range share the entry of the nearest limit: 900 becomes 512, 0 becomes 1.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::string& wanted = file.empty() ? std::string(kBundledFont) : file;
    const auto key = std::make_tuple(wanted, pixelSize, bold, italic, strikethrough);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = Open(wanted, pixelSize);
    if (!font && wanted != kBundledFont) {
        font = Open(kBundledFont, pixelSize);
    }
    // The style is set on the handle itself, which is why it is part of the key.
    if (font) {
        TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0) |
                                   (strikethrough ? TTF_STYLE_STRIKETHROUGH : 0));
    }
    // A null result is stored too, so asking again is a plain lookup.
    _fonts[key] = font;
    return font;
}

}  // namespace render
