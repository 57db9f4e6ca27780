#pragma once
// DLCManager: content packs, the separately built bundles that features load by a pack
// address of their own (journey maps, native offers, avatar cosmetics ...) (namespace
// foundation).
//
// At every start CheckForUpdatesAsync unloads every loaded pack and reads the pack catalogue
// "Catalog.json" (BundleCatalog) from the CDN. A load picks, for the pack address, the newest
// build made for an app version not newer than the running one, downloads it into the
// content system's pack cache (keyed by the build's revision) and shares the loaded pack
// between all its users with a usage count. Packs carry data only.
//
//   DLCManager::SetRemoteUrl(cdnUrl);                    // the "init" answer
//   co_await DLCManager::CheckForUpdatesAsync();         // start-up, "Downloading Assets"
//   Ref<ContentPack> pack = co_await DLCManager::LoadAssetBundleAsync("journey-map");
//   if (pack) { ... AssetManager loads its entries ...; DLCManager::ReleaseBundle(pack.Get()); }
//
// URLs. Catalogue: RemoteUrl + "/app_production/dlc/Catalog.json". Pack: RemoteUrl +
// "/app_production/dlc/" + the chosen version with "." replaced by "-" + "/" + the platform
// folder ("iOS", "Android", "WSAPlayer") + "/" + the pack address. Every request carries its
// content version (AddContentVersionToUrl, the tag rule of SharedProperties).
//
// Sharing. Concurrent loads of one address make one download: the later callers wait for it
// and count as users, so three callers give a usage count of 3. A failed download gives none
// to every waiter and leaves no record, so the next load tries again. Every successful load
// is paired with one ReleaseBundle; at 0 users the pack is unloaded with every asset loaded
// from it.
//
// Failures. A catalogue that cannot be fetched fails CheckForUpdatesAsync; one that does not
// parse is logged and the previous one kept. A version text of the catalogue (or the player
// version) that is no dotted version throws BundleVersionError from the operation that reads
// it (GetNewestCompatibleBundleVersion, and so LoadAssetBundleAsync). Everything else is
// logged on "dlc-manager" and answered with none.
//
// Binding. The catalogue goes through the bound HttpClient, packs through the asset
// manager's content system; the running platform and the app version are set by the root
// object. Rules: main thread only; process-wide, it outlives reloads of the scene "App".

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/LogChannels.h"
#include "foundation/assets/BundleCatalog.h"
#include "platform/content/ContentPack.h"
#include "platform/device/info/RuntimePlatform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::net {
class HttpClient;
}

namespace foundation {

class DLCManager {
public:
    using PackRef = platform::engine::Ref<platform::content::ContentPack>;

    static constexpr std::string_view LogTag = foundation::LogChannel::DlcManager;
    static constexpr std::string_view CatalogName = "Catalog.json";

    struct AssetBundleToUsage {
        PackRef Bundle;
        std::uint32_t BundleUsages = 0;
    };

    // --- Binding
    // The catalogue is fetched with http and kept up to maxCatalogBytes (0: the client's
    // limit); a longer one fails as a download failure.
    static void SetHttpClient(platform::net::HttpClient* http, std::size_t maxCatalogBytes = 0);
    static void SetPlatform(platform::device::RuntimePlatform platform);
    // The app version the builds are chosen for ("3.70.5").
    static void SetPlayerVersion(std::string version);
    static const std::string& PlayerVersion();

    // --- Where
    static void SetRemoteUrl(std::string url);
    static const std::string& RemoteUrl();
    static std::string RemoteBaseLocation();
    static std::string RemoteCatalogLocation();
    // "iOS", "Android", "WSAPlayer"; empty (and an error line) on any other platform.
    static std::string PlatformToBuildTarget();
    // "3.70.1" -> "3-70-1".
    static std::string VersionToString(std::string_view version);

    // --- State
    static const std::optional<BundleCatalog>& Catalog();
    static const std::map<std::string, AssetBundleToUsage, std::less<>>& LoadedBundles();
    static const std::map<std::string, std::uint32_t, std::less<>>& LoadingBundleUsages();
    static bool IsDownloading(std::string_view address);

    // --- Operations
    static platform::engine::Task<void> CheckForUpdatesAsync();
    // The pack, or a null Ref; an empty address reads as none.
    static platform::engine::Task<PackRef> LoadAssetBundleAsync(std::string address);
    // Loads and releases once: true when the pack is now in the pack cache.
    static platform::engine::Task<bool> PreloadAssetBundleAsync(std::string address);
    static void ReleaseBundle(std::string_view address);
    static void ReleaseBundle(const platform::content::ContentPack* pack);
    static void UnloadAllLoadedBundles();
    // The build to load for the address, or nullopt (logged).
    static std::optional<VersionRevision> GetNewestCompatibleBundleVersion(
        std::string_view address);
    static std::string AddContentVersionToUrl(const std::string& url);
};

}  // namespace foundation
