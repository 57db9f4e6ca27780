#pragma once
// TextureCache: the decoded textures sprites show, uploaded to one SDL renderer once each
// (namespace render), with a grey copy made on demand for the greyscale material.
//
//   SDL_Texture* chips = cache.Get(sprite->pixels, /*grey=*/false);
//   cache.Prune();                      // after a frame: drop what no sprite holds any more
//
// An entry holds its texture weakly: once the last sprite lets the pixels go, Prune frees
// the upload. A texture that cannot be uploaded reads nullptr (the caller draws a colour).
//
// Rules: main thread only; the renderer must outlive the cache.

#include <cstddef>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::content {
class Texture;
}

namespace render {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::shared_ptr<const platform::content::Texture>& pixels, bool grey);
    void Prune();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const platform::content::Texture> owner;
        SDL_Texture* color = nullptr;
        SDL_Texture* grey = nullptr;
    };
    static void Free(Entry& entry);

    SDL_Renderer* _renderer;
    std::unordered_map<const platform::content::Texture*, Entry> _entries;
};

}  // namespace render
