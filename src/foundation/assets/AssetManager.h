#pragma once
// AssetManager: the one front through which the app loads content by address, delivered from
// the active skin (namespace foundation).
//
// Every scene, sprite, sprite sheet, font, colour, material, sound and object template is
// asked for by a content address ("common/scenes/error", "fonts/main-regular"). The address
// is lower-cased, turned into one resource location of the active skin by the skin index
// (ResourceLocationDatabase), the location's packs are downloaded when missing
// (DownloadIfNeeded), and the content system loads it. Whoever receives a content handle owns
// it and gives it back with Release.
//
//   AssetManager::SetContentSystem(&content);                 // the boot object, once
//   co_await AssetManager::Initialize(/*checkForContentUpdates=*/true);
//   auto coin = co_await AssetManager::LoadSkinnedAssetAsync<Sprite>("common/sprites/Coin");
//   if (coin.Asset) { ...; AssetManager::Release(coin.Handle); }
//   auto* chip = co_await AssetManager::InstantiateSkinnedAssetAsync<ChipView>(
//       "common/prefabs/chip", &parent, this);
//   auto scene = AssetManager::LoadScene("common/scenes/error");   // starts at once
//
// Loads. LoadSkinnedAssetAsync makes up to four attempts: after an attempt that brings no
// asset it waits 1, 2 and then 3 seconds of real time (a warning each, with the attempt
// number, the primary key and the active skin) and tries again; after the last an error. The
// handles of failed attempts are released. Nothing throws for an absent address or a failed
// load: the result is none with the empty handle, after the log lines. A failure of the
// content system itself while initialising or updating catalogues fails those tasks.
//
// Downloads (see DownloadIfNeeded). Downloads in flight are listed in ActiveDownloadHandles
// and their bundle names (pack primary keys) in CurrentlyDownloadingBundleNames; a download
// that asked for it raises AssetsDownloading, on which the root object decides whether to
// show the download popup (NeedsFeatureLoader: more than 1 MB, 1,000,000 bytes, to fetch).
// Every web request of the content system carries its content version (WebRequestOverride).
//
// Calling object: optional; every warning and error of a lookup or load carries it as log
// context. Log lines go to the channel "asset-manager".
//
// Rules: main thread only; everything resumes there. Static, process-wide; the locale, the
// events' subscribers and the download bookkeeping survive a reload of the scene "App".
// Everything but the index lookups needs a bound content system: without one the immediate
// operations throw std::logic_error and the tasks fail with it. The bound content system must
// outlive every operation started on it; unbind it (nullptr) before destroying it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LogChannels.h"
#include "foundation/assets/ResourceLocationDatabase.h"
#include "platform/content/Asset.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/SpriteArray.h"
#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"

namespace platform::content {
class ContentSystem;
}
namespace platform::device {
class CultureInfo;
}

namespace foundation {

// What a load gives: the asset (or nullptr) and its handle (the empty handle without asset).
template <class T>
struct AssetLoad {
    const T* Asset = nullptr;
    platform::content::ContentHandle Handle;
};

class AssetManager {
public:
    using ContentHandle = platform::content::ContentHandle;
    using LocationPtr = platform::content::LocationPtr;
    using ResourceType = platform::content::ResourceType;
    using Object = platform::engine::Object;
    using Culture = std::shared_ptr<const platform::device::CultureInfo>;

    static constexpr std::string_view LogTag = foundation::LogChannel::AssetManager;

    // --- Binding to the platform
    static void SetContentSystem(platform::content::ContentSystem* content);
    // The bound content system, or nullptr.
    static platform::content::ContentSystem* Content();

    // --- Events and bookkeeping
    // (the live list of downloads in flight, the names of the bundles being downloaded)
    static inline platform::engine::Event<const std::vector<ContentHandle>&,
                                          const std::vector<std::string>&>
        AssetsDownloading;
    static inline platform::engine::Event<const Culture&> LocaleChanged;
    static const std::vector<ContentHandle>& ActiveDownloadHandles();
    static const std::vector<std::string>& CurrentlyDownloadingBundleNames();

    // --- Start
    // Prints the runtime path, installs WebRequestOverride, initialises the content system,
    // with the switch checks for catalogue updates (no rebuild), then builds the skin index.
    static platform::engine::Task<void> Initialize(bool checkForContentUpdates);
    static platform::engine::Task<void> CheckForContentUpdates(bool rebuildAfterwards);
    // Starts the form above with a rebuild and completes at once.
    static platform::engine::Task<void> CheckForContentUpdates();

    // "en" (not stored) until a culture is set; setting a culture of another name stores it
    // and raises LocaleChanged.
    static Culture Locale();
    static void SetLocale(Culture culture);

    // --- Loads
    template <class T>
    static platform::engine::Task<AssetLoad<T>> LoadSkinnedAssetAsync(
        std::string address, bool sendDownloadEvent = true, const Object* callingObject = nullptr);
    // Every sprite of one sheet (its location is found through its sprite type); one attempt.
    static platform::engine::Task<AssetLoad<platform::content::SpriteArray>> LoadSkinnedSpriteSheet(
        std::string address, bool sendDownloadEvent = true, const Object* callingObject = nullptr);
    // Loads the template (it stays loaded for the life of the process), instantiates it under
    // parent and gives the new object (T = Object) or its root's component T; nullptr when
    // there is none.
    template <class T>
    static platform::engine::Task<T*> InstantiateSkinnedAssetAsync(
        std::string address, Object* parent, const Object* callingObject = nullptr);
    static platform::engine::Task<Object*> InstantiateSkinnedAssetAsync(
        std::string address, Object* parent, const Object* callingObject = nullptr) {
        return InstantiateSkinnedAssetAsync<Object>(std::move(address), parent, callingObject);
    }
    // Starts the download and the instantiation at once; the empty handle for an unknown
    // address.
    static ContentHandle InstantiateSkinnedAsset(std::string address, Object* parent,
                                                 bool instantiateInWorldSpace = false,
                                                 bool sendDownloadEvent = true,
                                                 const Object* callingObject = nullptr);
    // Starts the download (event on) and the scene load at once, joining the loaded scenes or
    // replacing them; held back until the content system activates it when activateOnLoad is
    // false. nullopt for an address without a scene.
    static std::optional<ContentHandle> LoadScene(
        std::string address,
        platform::engine::LoadSceneMode mode = platform::engine::LoadSceneMode::Additive,
        bool activateOnLoad = true);
    static ContentHandle UnloadSceneAsync(const ContentHandle& sceneHandle,
                                          bool autoReleaseHandle = true);

    // --- Existence
    static bool DoesAddressableExist(std::string address);
    template <class T>
    static bool DoesAddressableExist(std::string address, bool acceptSubclasses,
                                     const Object* callingObject = nullptr) {
        return ExistsAs(std::move(address), T::kType, acceptSubclasses, callingObject);
    }
    static bool DoesSceneExist(std::string address);

    // --- Release
    // An invalid handle only logs a warning.
    static void Release(const ContentHandle& handle);
    static void Release(const platform::content::Asset& asset);
    // Clears the download cache of the key's packs (the key is used as given, not
    // lower-cased). True when the key names content; false, with a warning, when it does not.
    static platform::engine::Task<bool> ClearDependencyCacheAsync(std::string key);

    // bytes / 1,000,000.
    static float ToMegabyte(std::int64_t bytes);

    // --- Downloads
    // Downloads the packs of these locations that are not cached yet (see the .cpp).
    static platform::engine::Task<void> DownloadIfNeeded(std::vector<LocationPtr> locations,
                                                         bool sendDownloadEvent);
    static platform::engine::Task<void> DownloadIfNeeded(LocationPtr location,
                                                         bool sendDownloadEvent);
    // The active skin's "base" content, without the download event.
    static platform::engine::Task<void> DownloadBaseSkinAssetsAsync();
    // Lower-cases the addresses in place and downloads all their locations.
    static platform::engine::Task<void> PreloadAssets(std::vector<std::string>& addresses,
                                                      bool sendDownloadEvent);
    // The content system's URL hook: the content-version tag rule. A URL that carries a
    // "__cv" already (a content-pack request) is left as it is.
    static std::string WebRequestOverride(const std::string& url);
    // Whether one of the downloads has more than 1 MB (1,000,000 bytes) to fetch in total:
    // the root object's reason to show the download popup.
    static bool NeedsFeatureLoader(const std::vector<ContentHandle>& handles);

private:
    static std::string Lower(std::string_view address);
    static platform::engine::Task<ContentHandle> LoadSkinned(std::string address, ResourceType type,
                                                             std::string_view typeName,
                                                             bool sendDownloadEvent,
                                                             const Object* callingObject);
    static platform::engine::Task<ContentHandle> GetOrDownloadAsset(LocationPtr location,
                                                                    ResourceType type,
                                                                    bool sendDownloadEvent,
                                                                    int retriesLeft,
                                                                    int maxRetries);
    static platform::engine::Task<Object*> InstantiateTemplate(std::string address, Object* parent,
                                                               const Object* callingObject);
    static bool ExistsAs(std::string address, ResourceType type, bool acceptSubclasses,
                         const Object* callingObject);
    static std::string SkinName();
};

template <class T>
platform::engine::Task<AssetLoad<T>> AssetManager::LoadSkinnedAssetAsync(
    std::string address, bool sendDownloadEvent, const Object* callingObject) {
    ContentHandle handle = co_await LoadSkinned(std::move(address), T::kType,
                                                platform::content::ResourceTypeName(T::kType),
                                                sendDownloadEvent, callingObject);
    const T* asset = handle.template ResultAs<T>();
    if (!asset) {
        if (handle.IsValid()) {
            Release(handle);
        }
        co_return AssetLoad<T>{};
    }
    co_return AssetLoad<T>{asset, handle};
}

template <class T>
platform::engine::Task<T*> AssetManager::InstantiateSkinnedAssetAsync(std::string address,
                                                                      Object* parent,
                                                                      const Object* callingObject) {
    Object* instance = co_await InstantiateTemplate(std::move(address), parent, callingObject);
    if constexpr (std::is_same_v<T, Object>) {
        co_return instance;
    } else {
        co_return instance ? instance->GetComponent<T>() : nullptr;
    }
}

}  // namespace foundation
