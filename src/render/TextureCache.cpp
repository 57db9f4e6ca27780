/*
 * Uploads decoded RGBA textures to SDL on first request and keeps them by the address of their
 * pixels object, with the colour and the grey copy in separate slots. Get compares the weak owner
 * before it uses an entry, as an address can be taken again; Prune drops entries whose owner is
 * gone. An entry does not keep its pixels alive.
 */
#include "render/TextureCache.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/content/Texture.h"

namespace render {
namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Luma (Rec. 601) in every colour channel, alpha kept.
std::vector<std::uint8_t> GreyOf(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> grey(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The 500 rounds to nearest: pure red 255 gives (76245 + 500) / 1000 = 76.
        const auto y = static_cast<std::uint8_t>(
            (299 * rgba[i] + 587 * rgba[i + 1] + 114 * rgba[i + 2] + 500) / 1000);
        grey[i] = grey[i + 1] = grey[i + 2] = y;
        grey[i + 3] = rgba[i + 3];
    }
    return grey;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries) {
        Free(entry);
    }
}

void TextureCache::Free(Entry& entry) {
    if (entry.color) {
        SDL_DestroyTexture(entry.color);
    }
    if (entry.grey) {
        SDL_DestroyTexture(entry.grey);
    }
    // Cleared because Get reuses the entry and uploads again into empty slots.
    entry.color = entry.grey = nullptr;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const platform::content::Texture>& pixels,
                               bool grey) {
    // SDL reads height rows of width x 4 bytes, so a shorter buffer would be read past its end.
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0 ||
        pixels->Pixels().size() != static_cast<std::size_t>(pixels->Width()) *
                                       static_cast<std::size_t>(pixels->Height()) * 4) {
        return nullptr;
    }
    // A new entry has an empty owner, which also differs from pixels, so it goes through the same
    // reset.
    Entry& entry = _entries[pixels.get()];
    if (entry.owner.lock() != pixels) {
        // A freed texture's address taken by a new one.
        Free(entry);
        entry.owner = pixels;
    }
    SDL_Texture*& slot = grey ? entry.grey : entry.color;
    // A failed upload leaves the slot null and is tried again at the next Get.
    if (!slot) {
        slot = grey ? Upload(_renderer, pixels->Width(), pixels->Height(),
                             GreyOf(pixels->Pixels()).data())
                    : Upload(_renderer, pixels->Width(), pixels->Height(), pixels->Pixels().data());
    }
    return slot;
}

void TextureCache::Prune() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
