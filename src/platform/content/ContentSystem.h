#pragma once
// ContentSystem: loads content by address. It keeps the catalogue of resource locations
// (compiled-in builders, index files under the content root, downloaded catalogues, loaded
// packs), downloads the packs that locations depend on into a cache, loads typed assets with
// reference counting, instantiates object templates, loads scenes, and checks catalogues for
// updates. The asset layer above wraps it; nothing else should need to.
//
//   ContentSystem content(options);                    // on Loop::Current()
//   co_await content.InitializeAsync().Completion();
//
//   auto base = content.LocationsByLabels("default", "base");
//   if (content.GetDownloadSize(base) > 0) {
//       ContentHandle download = content.DownloadDependencies(base);
//       co_await download.Completion();                // download.PercentComplete() meanwhile
//       content.Release(download);
//   }
//   auto coin = content.Locate("common/sprites/coin", ResourceType::Sprite);
//   ContentHandle load = content.LoadAssetAsync(coin.front());
//   co_await load.Completion();
//   const Sprite* sprite = load.ResultAs<Sprite>();
//   content.Release(load);                             // freed when the last holder lets go
//
// Operations. Every operation returns a ContentHandle at once and runs on the main thread;
// it ends no earlier than the next dispatcher turn, also when it fails straight away. A
// failure never throws: the handle's Status() is Failed and OperationException() says why.
// Loads, instantiations and scene loads first download whatever packs their location
// depends on.
//
// Reference counting. Every load of an asset counts one reference: two loads of the same
// location (and type) share one asset and count two. Release(handle) or Release(asset) gives
// one back; at zero the asset is freed and its handles read empty. An instantiation holds
// one reference to its template until the instance is destroyed (see TrackedInstance).
//
// Downloads. A pack's cache entry is keyed by its URL and cache version; a cached pack is
// never downloaded again for the same version, and a download is written to a temporary
// file, checked (size as published, zip structure, every entry's CRC, the files its entries
// name) and only then renamed into the cache. Progress advances as each pack's bytes arrive
// (the HTTP client hands over a body once it is complete, so per pack). Concurrent requests
// for one pack share one download. SetWebRequestUrlTransform rewrites the URL of every request
// the system makes (catalogues, hash files, packs).
//
// Catalogues. LoadCatalogAsync(url) adds a downloaded catalogue (its id is its URL). A
// catalogue that fails validation fails its operation with the reason and leaves the previous
// copy in place. When the network fails on the first load, the last good copy from the cache
// is used (with a warning). InitializeAsync never fails for a remote catalogue: one that cannot
// be used (missing, invalid, unreachable, too slow) is replaced by the copy loaded before or
// the cached one, or left out, with one warning naming its URL and the reason.
// CheckForCatalogUpdates compares each downloaded catalogue's hash file with the hash it was
// loaded with (a copy from the cache is not checked until it was downloaded again);
// UpdateCatalogs reloads the given ids.
//
// Rules: main thread only. Destroy it before its loop; destroying it ends its downloads and
// invalidates every handle it gave out (loaded objects and scenes stay).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentOptions.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ResourceLocation.h"
#include "platform/engine/LoadSceneMode.h"

namespace platform::engine {
class Loop;
class Object;
}  // namespace platform::engine

namespace platform::content {

// Takes the URL a request would go to and returns the one it goes to.
using UrlTransform = std::function<std::string(const std::string& url)>;

class ContentSystem {
public:
    explicit ContentSystem(ContentOptions options = {});
    ContentSystem(engine::Loop& loop, ContentOptions options);
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;
    ~ContentSystem();

    // --- Setup
    // Reads the built-in entries and the index files, then loads the remote catalogues of the
    // options (see Catalogues: a remote one that cannot be used is logged, never a failure); a
    // bad index file is logged and skipped.
    ContentHandle InitializeAsync();
    // The remote catalogues of later InitializeAsync calls, replacing those of the options; a
    // loaded catalogue that is no longer listed leaves the catalogue then.
    void SetRemoteCatalogUrls(std::vector<std::string> urls);
    const std::vector<std::string>& RemoteCatalogUrls() const;
    // Reads the built-in entries and the index files again (synchronously).
    void RefreshLocalContent();
    const std::filesystem::path& RuntimePath() const;
    const std::filesystem::path& CachePath() const;
    // Applies to every later request; an empty function restores plain URLs. A transform that
    // throws or returns an empty text fails that request.
    void SetWebRequestUrlTransform(UrlTransform transform);

    // --- Catalogue
    const ContentCatalog& Catalog() const;
    ContentHandle LoadCatalogAsync(std::string url);
    // CatalogIds(): the catalogues whose hash file changed. Fails when any hash file cannot be
    // fetched.
    ContentHandle CheckForCatalogUpdates();
    // Reloads the given catalogues (every one with an update when the list is empty).
    // CatalogIds(): the ones updated. Fails when any of them failed; the others are updated.
    ContentHandle UpdateCatalogs(std::vector<std::string> ids);

    // --- Queries (a type of nullopt means any type)
    std::vector<LocationPtr> LocationsByLabel(std::string_view label,
                                              std::optional<ResourceType> type = {}) const;
    std::vector<LocationPtr> LocationsByLabels(std::string_view first, std::string_view second,
                                               std::optional<ResourceType> type = {}) const;
    std::vector<LocationPtr> Locate(std::string_view address,
                                    std::optional<ResourceType> type = {}) const;

    // --- Downloads
    // Bytes (as published) of the packs these locations need that are not cached yet.
    std::uint64_t GetDownloadSize(const std::vector<LocationPtr>& locations) const;
    ContentHandle DownloadDependencies(const std::vector<LocationPtr>& locations);
    bool IsCached(const LocationPtr& pack) const;
    // Removes the cached packs of these locations (not those of loaded packs, nor those being
    // downloaded). Returns how many were removed.
    std::size_t ClearDependencyCache(const std::vector<LocationPtr>& locations);

    // --- Assets
    // Loads the location as `as` (its own type when nullopt); see CanLoadAs.
    ContentHandle LoadAssetAsync(const LocationPtr& location, std::optional<ResourceType> as = {});
    template <class T>
    ContentHandle LoadAssetAsync(const LocationPtr& location) {
        return LoadAssetAsync(location, T::kType);
    }
    // Gives back what the handle holds: an asset reference, an instance (destroyed), a scene
    // (unloaded). Returns false for an invalid handle or one of another system.
    bool Release(const ContentHandle& handle);
    // Gives back one reference to a loaded asset. Returns false when it is not loaded here.
    bool Release(const Asset& asset);
    // References held on an asset (0 when it is not loaded here).
    int ReferenceCount(const Asset& asset) const;
    std::size_t LoadedAssetCount() const;

    // --- Instances and scenes
    // Loads the template and instantiates it under `parent` (a root of the active scene when
    // null). Instance(): the new root.
    ContentHandle InstantiateAsync(const LocationPtr& location, engine::Object* parent = nullptr,
                                   bool worldPositionStays = false);
    // Destroys an instance made by InstantiateAsync and gives its reference back. Returns
    // false for any other object.
    bool ReleaseInstance(engine::Object& instance);
    // Loads the scene under `name` (the address when empty), joining the loaded scenes or
    // replacing them, and held back until ActivateSceneAsync when activateOnLoad is false (see
    // engine::SceneManager). GetScene(): the scene.
    ContentHandle LoadSceneAsync(const LocationPtr& location, std::string name = {},
                                 engine::LoadSceneMode mode = engine::LoadSceneMode::Additive,
                                 bool activateOnLoad = true);
    // Activates a scene that LoadSceneAsync held back. GetScene(): the scene.
    ContentHandle ActivateSceneAsync(const ContentHandle& sceneHandle);
    // Unloads a scene that LoadSceneAsync loaded; with releaseHandle its load handle is
    // released once the unload is done.
    ContentHandle UnloadSceneAsync(const ContentHandle& sceneHandle, bool releaseHandle = true);

    // --- Packs
    // Downloads (unless cached for this version) and loads a pack; its entries join the
    // catalogue. Loading a loaded URL again gives the same pack; another version of a loaded
    // URL fails until it is unloaded.
    ContentHandle LoadPack(std::string url, std::uint32_t version);
    // Takes the pack's entries out of the catalogue; with unloadAllLoadedObjects the assets
    // loaded from it are freed too (their handles read invalid).
    void UnloadPack(ContentPack& pack, bool unloadAllLoadedObjects);
    std::vector<ContentPack*> LoadedPacks() const;

private:
    std::shared_ptr<internal::ContentState> _state;
};

}  // namespace platform::content
