/*
 * Keeps one process-wide record of the pack catalogue, the loaded packs and the downloads in
 * flight, and works on it from static methods. CheckForUpdatesAsync fills the catalogue;
 * LoadAssetBundleAsync picks a build from it, joins or starts a download through the content
 * system and enters the pack in the table that ReleaseBundle counts down. The HTTP client and
 * remote URL must be set before the catalogue is fetched, the player version and content system
 * before a pack is loaded. The tables can change during a co_await, so a finished load looks its
 * entries up again.
 */
#include "foundation/assets/DLCManager.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/Utils.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "foundation/assets/internal/ContentVersionTagging.h"
#include "platform/content/ContentSystem.h"
#include "platform/net/http/HttpClient.h"

namespace foundation {
namespace {

using platform::content::ContentHandle;
using platform::content::ContentPack;
using platform::device::RuntimePlatform;
using platform::engine::Task;
using platform::engine::TaskCompletionSource;
using PackRef = DLCManager::PackRef;

// Seconds; limits both the connecting and the request as a whole.
constexpr double kCatalogTimeoutSeconds = 5;

// Holds all mutable state, so that one assignment can reset it. An address stands in
// downloadingBundles from just before its load starts until it ends, and in loadedBundles once it
// has succeeded.
struct DlcState {
    // Borrowed, not owned; while it is null CheckForUpdatesAsync throws.
    platform::net::HttpClient* http = nullptr;
    std::size_t maxCatalogBytes = 0;
    RuntimePlatform platform = RuntimePlatform::LinuxEditor;
    std::string playerVersion;
    std::string remoteUrl;
    // Empty until a catalogue has been parsed or set; it is replaced as a whole, not merged.
    std::optional<BundleCatalog> catalog;
    std::map<std::string, DLCManager::AssetBundleToUsage, std::less<>> loadedBundles;
    // The source whose task the later callers of the same address wait on.
    std::map<std::string, TaskCompletionSource<PackRef>, std::less<>> downloadingBundles;
    // Counts only the callers that joined a running download, not the one that started it: with
    // three callers it holds 2.
    std::map<std::string, std::uint32_t, std::less<>> loadingBundleUsages;
};

// Built on first use, so callers do not depend on the order of static initialisation. The object
// itself is not replaced, so the reference stays valid even after a reset.
DlcState& Dlc() {
    static DlcState state;
    return state;
}

// Meant for failed requests only: a finished exchange failed by its status, such as 404, while any
// other result counts as a connection failure.
std::string ResultKind(const platform::net::HttpResponse& response) {
    return response.result == platform::net::HttpResult::Finished ? "ProtocolError"
                                                                  : "ConnectionError";
}

// A finished exchange is described by its status, as in "HTTP 404"; otherwise the client's own
// text is used, or the name of the result when that text is empty.
std::string ErrorText(const platform::net::HttpResponse& response) {
    if (response.result == platform::net::HttpResult::Finished) {
        return "HTTP " + std::to_string(response.status);
    }
    return response.error.empty() ? std::string(platform::net::ResultName(response.result))
                                  : response.error;
}

}  // namespace

// --- Binding

void DLCManager::SetHttpClient(platform::net::HttpClient* http, std::size_t maxCatalogBytes) {
    // The pointer is kept across calls, so the client has to stay alive until another one, or
    // null, is bound.
    Dlc().http = http;
    Dlc().maxCatalogBytes = maxCatalogBytes;
}

void DLCManager::SetPlatform(RuntimePlatform platform) {
    Dlc().platform = platform;
}

void DLCManager::SetPlayerVersion(std::string version) {
    Dlc().playerVersion = std::move(version);
}

const std::string& DLCManager::PlayerVersion() {
    return Dlc().playerVersion;
}

// --- Where

void DLCManager::SetRemoteUrl(std::string url) {
    Dlc().remoteUrl = std::move(url);
}

const std::string& DLCManager::RemoteUrl() {
    return Dlc().remoteUrl;
}

std::string DLCManager::RemoteBaseLocation() {
    // The slash is added here, so the remote URL is expected without one at its end.
    return Dlc().remoteUrl + "/app_production/dlc";
}

std::string DLCManager::RemoteCatalogLocation() {
    return RemoteBaseLocation() + "/" + std::string(CatalogName);
}

std::string DLCManager::PlatformToBuildTarget() {
    // The returned names are folders in the pack URL, so changing one changes where packs are
    // looked for. The three WSA architectures share a folder.
    switch (Dlc().platform) {
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WSAPlayerX86:
        case RuntimePlatform::WSAPlayerX64:
        case RuntimePlatform::WSAPlayerARM:
            return "WSAPlayer";
        default:
            Log::Error("Player running on " +
                           std::string(platform::device::RuntimePlatformName(Dlc().platform)) +
                           ", which is not supported by the DLCManager!",
                       LogTag);
            return {};
    }
}

std::string DLCManager::VersionToString(std::string_view version) {
    // Works on a copy used for the URL only; versions are compared in their dotted form.
    std::string folder(version);
    std::replace(folder.begin(), folder.end(), '.', '-');
    return folder;
}

// --- State

const std::optional<BundleCatalog>& DLCManager::Catalog() {
    return Dlc().catalog;
}

const std::map<std::string, DLCManager::AssetBundleToUsage, std::less<>>&
DLCManager::LoadedBundles() {
    return Dlc().loadedBundles;
}

const std::map<std::string, std::uint32_t, std::less<>>& DLCManager::LoadingBundleUsages() {
    return Dlc().loadingBundleUsages;
}

bool DLCManager::IsDownloading(std::string_view address) {
    return Dlc().downloadingBundles.contains(address);
}

// --- Catalogue

Task<void> DLCManager::CheckForUpdatesAsync() {
    // Comes before anything that can fail, so the table of loaded packs is empty even when the
    // fetch then throws.
    UnloadAllLoadedBundles();
    const std::string url = RemoteCatalogLocation();
    Log::Print("Downloading remote Catalog from " + url + ".", LogTag);
    auto* http = Dlc().http;
    if (!http) {
        throw std::runtime_error("Couldn't download Catalog.json from " + url +
                                 "! No HTTP client is bound. response result: ConnectionError");
    }
    // The tagged URL is what gets requested; the log and error texts show the plain one.
    auto request = platform::net::HttpRequest::Get(AddContentVersionToUrl(url));
    request.timeoutSeconds = kCatalogTimeoutSeconds;
    request.connectTimeoutSeconds = kCatalogTimeoutSeconds;
    request.maxBodyBytes = Dlc().maxCatalogBytes;
    platform::net::HttpResponse response;
    // A client destroyed during the wait breaks the promise. Turning that into an error text lets
    // the test below handle it like other failed requests.
    try {
        response = co_await Utils::GetAwaiter(*http, std::move(request));
    } catch (const platform::engine::BrokenPromise&) {
        response.error = "the HTTP client was destroyed";
    }
    // Both tests are needed: a 404 is a finished exchange but brings no catalogue.
    if (response.result != platform::net::HttpResult::Finished || !response.IsSuccessStatus()) {
        throw std::runtime_error("Couldn't download Catalog.json from " + url + "! " +
                                 ErrorText(response) + " response result: " + ResultKind(response));
    }
    // Parse throws before the assignment happens, which is why the earlier catalogue survives.
    // Only BundleCatalogError is caught; other exceptions reach the caller.
    try {
        Dlc().catalog = BundleCatalog::Parse(response.Text());
    } catch (const BundleCatalogError& e) {
        Log::Error(std::string("DLC remote Catalog couldn't be parsed!\n") + e.what(), LogTag);
    }
}

std::optional<VersionRevision> DLCManager::GetNewestCompatibleBundleVersion(
    std::string_view address) {
    // Takes the highest version that is not above the player version. With player 3.70.5 and
    // builds 3.69.0, 3.70.1 and 3.71.0, the last is skipped and 3.70.1 wins over 3.69.0. The
    // result is a copy, so it outlives a change of catalogue.
    const auto& state = Dlc();
    if (!state.catalog) {
        Log::Error("The bundle Catalog was not yet downloaded!", LogTag);
        return std::nullopt;
    }
    const BundleInfo* bundle = nullptr;
    // The first entry with this address is used; a later duplicate is not looked at.
    for (const auto& entry : state.catalog->bundles) {
        if (entry.address == address) {
            bundle = &entry;
            break;
        }
    }
    if (!bundle) {
        Log::Error("The bundle '" + std::string(address) + "' was not found inside the Catalog!",
                   LogTag);
        return std::nullopt;
    }
    const std::string& player = state.playerVersion;
    // Checked only after the address was found, so an unknown address gives nullopt even when no
    // version is set.
    if (player.empty()) {
        throw BundleVersionError("DLCManager: the player version is not set");
    }
    const VersionRevision* newest = nullptr;
    for (const auto& build : bundle->versions) {
        if (CompareBundleVersions(build.version, player) > 0) {
            continue;
        }
        // The strict comparison keeps the first of two builds with equal versions, whatever their
        // revisions.
        if (!newest || CompareBundleVersions(build.version, newest->version) > 0) {
            newest = &build;
        }
    }
    if (newest) {
        return *newest;
    }
    Log::Warning("The remote Catalog doesn't contain any compatible version for the bundle '" +
                     std::string(address) +
                     "'! Did the remote Catalog get an update? Player Version: " + player,
                 LogTag);
    std::string available = "Versions available: [";
    for (const auto& build : bundle->versions) {
        available += build.version + ", ";
    }
    Log::Print(available + "]\nPlayer Version: " + player, LogTag);
    return std::nullopt;
}

std::string DLCManager::AddContentVersionToUrl(const std::string& url) {
    // The lambda only words the warning for a URL whose content version is not found; the tagging
    // itself is left to the shared helper.
    return internal::TagWithContentVersion(url, [](const std::string& key) {
        Log::Warning("DLC content version not found for '" + key + "'. Won't add __cv= tag.",
                     LogTag);
    });
}

// --- Packs

Task<PackRef> DLCManager::LoadAssetBundleAsync(std::string address) {
    // Ends in one of three ways: a pack already loaded, a running download joined, or a download
    // of its own. The address is taken by value because the coroutine needs it after it has been
    // suspended.
    Log::Breadcrumb("Requested DLC Bundle: " + (address.empty() ? std::string("null") : address));
    auto& state = Dlc();
    if (auto found = state.loadedBundles.find(address); found != state.loadedBundles.end()) {
        if (ContentPack* pack = found->second.Bundle.Get()) {
            const auto usages = ++found->second.BundleUsages;
            Log::Print("Found already loaded Bundle '" + pack->Name() + "' (" +
                           std::to_string(usages) + " usage(s))",
                       LogTag);
            co_return PackRef(pack);
        }
        // Unloaded behind our back (another owner of the content system): load it afresh.
        Log::Warning("Bundle '" + address + "' was unloaded elsewhere; loading it again", LogTag);
        // The old usage count goes with the record, so the fresh load counts from 1 again.
        state.loadedBundles.erase(found);
    }

    // Done before any bookkeeping, so a missing build or a BundleVersionError leaves no half-made
    // entry behind.
    const auto chosen = GetNewestCompatibleBundleVersion(address);
    if (!chosen) {
        co_return PackRef();
    }

    if (auto running = state.downloadingBundles.find(address);
        running != state.downloadingBundles.end()) {
        // Counted before the wait, because the downloading call reads this number when it
        // finishes.
        ++state.loadingBundleUsages[address];
        // The task is taken out of the map first, as the map entry is erased when the download
        // ends.
        const Task<PackRef> shared = running->second.GetTask();
        co_return co_await shared;
    }

    // Version 3.70.1 of "journey-map" on Android gives the remote URL plus
    // "/app_production/dlc/3-70-1/Android/journey-map".
    const std::string folder = VersionToString(chosen->version);
    const std::string url =
        RemoteBaseLocation() + "/" + folder + "/" + PlatformToBuildTarget() + "/" + address;
    Log::Breadcrumb("Download Asset Bundle", BreadcrumbMetadata{{"uri :", url}});
    // Registered before the first suspension, so a call arriving during the download finds it and
    // does not start a second one. Setting the result on this local source wakes those who took
    // their task from the map.
    TaskCompletionSource<PackRef> pending;
    state.downloadingBundles[address] = pending;

    PackRef pack;
    std::string error;
    // Failures become an error text here instead of leaving the coroutine; otherwise the waiters
    // would not be answered and the address would stay marked as downloading.
    try {
        auto* content = AssetManager::Content();
        if (!content) {
            throw std::logic_error("no content system is bound");
        }
        ContentHandle load = content->LoadPack(AddContentVersionToUrl(url), chosen->revision);
        // A broken promise needs no handling of its own, since the outcome is read from the
        // handle: no pack means failure.
        try {
            co_await load.Completion();
        } catch (const platform::engine::BrokenPromise&) {
        }
        pack = load.Pack();
        error = pack ? std::string() : load.OperationException();
        // Asked for again because the content system may have been unbound or replaced during the
        // wait. The pack is already held in a Ref when the load is released.
        if (auto* current = AssetManager::Content(); current && load.IsValid()) {
            current->Release(load);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }

    if (pack) {
        Log::Print("Loaded Bundle '" + address + "' from web or cache (v" + folder + ", revision " +
                       std::to_string(chosen->revision) + ").",
                   LogTag);
        // One usage for this call plus one for each waiter: two waiters give 3.
        std::uint32_t usages = 1;
        if (auto waiting = state.loadingBundleUsages.find(address);
            waiting != state.loadingBundleUsages.end()) {
            usages += waiting->second;
            state.loadingBundleUsages.erase(waiting);
        }
        // The record must exist before the waiters wake, so that one of them can release its usage
        // at once.
        state.loadedBundles[address] = {pack, usages};
        pending.SetResult(pack);
        state.downloadingBundles.erase(address);
        co_return pack;
    }
    Log::Error("The bundle '" + address + "' for version " + folder + " couldn't be downloaded! " +
                   error + "\nTried to download from: " + url,
               LogTag);
    // Waiters get the null pack. Their count is dropped too, or it would be added to the usages of
    // a later successful load.
    pending.SetResult(PackRef());
    state.loadingBundleUsages.erase(address);
    state.downloadingBundles.erase(address);
    co_return PackRef();
}

Task<bool> DLCManager::PreloadAssetBundleAsync(std::string address) {
    PackRef pack = co_await LoadAssetBundleAsync(address);
    // A failed load holds no usage, so there is nothing to release.
    if (!pack) {
        co_return false;
    }
    // Gives back only the usage taken above: a pack with 2 users goes to 3 and returns to 2, and
    // stays loaded.
    ReleaseBundle(address);
    co_return true;
}

void DLCManager::ReleaseBundle(std::string_view address) {
    auto& loaded = Dlc().loadedBundles;
    auto found = loaded.find(address);
    if (found == loaded.end()) {
        Log::Error("Failed to release '" + std::string(address) + "'! This bundle is not loaded.");
        return;
    }
    auto& record = found->second;
    // The count is unsigned; without this guard a 0 would wrap round to a huge number.
    if (record.BundleUsages > 0) {
        --record.BundleUsages;
    }
    ContentPack* pack = record.Bundle.Get();
    if (record.BundleUsages == 0) {
        // The record is erased below even when the pack is gone or no content system is bound, so
        // the next load starts afresh.
        if (pack) {
            if (auto* content = AssetManager::Content()) {
                content->UnloadPack(*pack, true);
            }
        } else {
            Log::Trace("DLC Manager Error", "Bundle " + std::string(address) +
                                                " cannot be unloaded: the loaded pack is missing");
        }
        loaded.erase(found);
        Log::Print("Unloaded Bundle: '" + std::string(address) + "'.", LogTag);
    } else if (pack) {
        Log::Print("Decreased bundle usage for '" + pack->Name() + "' to (" +
                       std::to_string(record.BundleUsages) + " usage(s))",
                   LogTag);
    }
}

void DLCManager::ReleaseBundle(const ContentPack* pack) {
    if (!pack) {
        return;
    }
    // Finds the address by comparing pointers, then leaves the counting to the overload that takes
    // an address.
    for (const auto& [address, record] : Dlc().loadedBundles) {
        if (record.Bundle.Get() == pack) {
            // Copied because the other overload erases the map entry and still prints the address
            // afterwards; a view of the map's own key would dangle. The loop must also end here,
            // as its iterator is then invalid.
            const std::string key = address;
            ReleaseBundle(key);
            return;
        }
    }
    Log::Error("Failed to release '" + pack->Name() + "'! This bundle is not loaded.");
}

void DLCManager::UnloadAllLoadedBundles() {
    // Unloads whatever the usage counts say. Downloads in flight are not touched and still enter
    // the table when they succeed.
    auto& loaded = Dlc().loadedBundles;
    auto* content = AssetManager::Content();
    for (auto& [address, record] : loaded) {
        if (ContentPack* pack = record.Bundle.Get(); pack && content) {
            content->UnloadPack(*pack, true);
        }
    }
    loaded.clear();
}

namespace internal {
void ResetDLCManager() {
    // Resets the bindings, URL and versions along with the tables, so they have to be set again.
    // The records are dropped without an UnloadPack call.
    Dlc() = {};
}

void SetDLCCatalog(std::optional<BundleCatalog> catalog) {
    // Puts a catalogue in place without a request; nullopt brings back the state before the first
    // download.
    Dlc().catalog = std::move(catalog);
}
}  // namespace internal

}  // namespace foundation
