/*
 * Loads pictures by address, from a local cache or else from the web, and downloads the CDN's
 * cv.json, which says which version of each file is current. Load turns the address into a URL,
 * looks up its version, tries the cache and then the web; a picture with a known version is stored
 * for next time. The coroutines keep a weak reference to the shared state and lock it again after
 * each wait, so a load ends without its callback once the owner is gone. LoadContentVersionsAsync
 * belongs before the first Load, as it also reads the stored table of cached versions.
 */
#include "core/config/RemoteAssets.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/config/Config.h"
#include "core/config/ContentVersionList.h"
#include "foundation/Encryption.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/ContentUrl.h"
#include "foundation/assets/Utils.h"
#include "platform/content/ImageDecoder.h"
#include "platform/content/Texture.h"
#include "platform/net/http/HttpClient.h"

namespace core::Configuration {

namespace internal {

// The RemoteAssets object holds the lasting reference; coroutines lock it only for short
// stretches. cdnContentVersions maps CDN paths to current versions, while cachedFileVersions maps
// cache keys to the versions stored on disk.
struct RemoteAssetsState {
    RemoteAssetsServices services;
    std::unique_ptr<platform::net::HttpClient> http;
    std::string checksum;
    mutable std::optional<std::string> appProduction;
    RemoteAssets::Versions cdnContentVersions;
    RemoteAssets::Versions cachedFileVersions;
    std::size_t pendingLoads = 0;
};

}  // namespace internal

namespace {

using foundation::LocalStorage;
using foundation::Log;
using foundation::Utils;
using platform::engine::Task;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::HttpResult;
using Image = RemoteAssets::Image;
using RemoteAssetsState = internal::RemoteAssetsState;
using Weak = std::weak_ptr<RemoteAssetsState>;
namespace ContentUrl = foundation::ContentUrl;

constexpr double kConnectTimeoutSeconds = 15;
constexpr double kTimeoutSeconds = 30;
// The start-up waits on the list: an unresponsive CDN must end it in its popup soon.
constexpr double kListConnectTimeoutSeconds = 5;
constexpr double kListTimeoutSeconds = 10;

// An installed cdnUrl service wins over the running configuration; with neither, the result is
// empty.
std::string CdnUrlOf(const RemoteAssetsState& state) {
    if (state.services.cdnUrl) {
        return state.services.cdnUrl();
    }
    const Config* config = Config::Running();
    return config ? config->CdnUrl() : std::string();
}

// Worked out once and then kept, so a later change of the CDN URL is not seen. The service or the
// configuration must therefore be in place before the first call.
const std::string& AppProductionOf(const RemoteAssetsState& state) {
    if (!state.appProduction) {
        state.appProduction = CdnUrlOf(state) + "/app_production";
    }
    return *state.appProduction;
}

// "a/b.png" becomes "<CDN URL>/app_production/a/b.png"; an absolute address passes unchanged.
std::string AddressToUri(const RemoteAssetsState& state, std::string_view address) {
    if (ContentUrl::IsAbsolute(address)) {
        return std::string(address);
    }
    return AppProductionOf(state) + "/" + std::string(address);
}

// Only URLs on the CDN's own host can have a version, so an equal path on another host does not
// pick one up by accident. No value means a foreign host or a path that is not in the list.
std::optional<std::string> ContentVersionOf(const RemoteAssetsState& state, std::string_view url) {
    const std::string host = ContentUrl::Host(url);
    if (host.empty() || host != ContentUrl::Host(AppProductionOf(state))) {
        return std::nullopt;
    }
    // The list's paths carry no leading slash, so the first character is cut off. The path must
    // not be empty, because substr(1) would throw on it.
    auto found = state.cdnContentVersions.find(ContentUrl::AbsolutePath(url).substr(1));
    if (found == state.cdnContentVersions.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The table stored under "cacheLookUp"; empty when absent or unreadable.
RemoteAssets::Versions StoredTable() {
    RemoteAssets::Versions table;
    LocalStorage::TryGetPlayerPref(RemoteAssets::CacheLookUpKey, table);
    return table;
}

// Writes the whole table each time, so the stored copy follows every Store and RemoveEntry.
void SaveTable(const RemoteAssetsState& state) {
    LocalStorage::SetPlayerPref(RemoteAssets::CacheLookUpKey, state.cachedFileVersions);
}

void Store(RemoteAssetsState& state, std::span<const std::uint8_t> data, const std::string& key,
           const std::string& version) {
    // The picture is written before its entry, so the table does not name a file that has yet to
    // be saved.
    LocalStorage::SaveTexture(data, key);
    state.cachedFileVersions[key] = version;
    SaveTable(state);
}

// The error code keeps a file that is already gone from throwing; the entry is dropped either way.
// Iterators to that entry are invalid afterwards.
void RemoveEntry(RemoteAssetsState& state, const std::string& key) {
    std::error_code ignored;
    std::filesystem::remove(LocalStorage::CachedImagesPath() + "/" + key + ".bin", ignored);
    state.cachedFileVersions.erase(key);
    SaveTable(state);
}

Image Decode(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error) {
    auto decoded = platform::content::DecodeImage(bytes, error);
    return decoded ? platform::content::MakeTexture(name, std::move(*decoded)) : nullptr;
}

// Not a coroutine: only the load's callback keeps the completion source, so a load whose host
// goes before it ends abandons it instead of keeping the awaiting frame alive for ever.
Task<Image> LoadTextureOn(platform::engine::Component& host, const std::string& key) {
    platform::engine::TaskCompletionSource<Image> source;
    auto loaded = source.GetTask();
    LocalStorage::LoadTextureAsync(
        host, key, [source](Image image) mutable { source.SetResult(std::move(image)); });
    return loaded;
}

// The cached image, read over frames on the host when there is one.
Task<Image> ReadCachedImage(Weak weak, std::string key) {
    platform::engine::Component* host = nullptr;
    {
        // The lock lives only in this block. Held across the wait below, it would keep the state
        // alive after its owner is gone.
        auto state = weak.lock();
        if (!state) {
            co_return nullptr;
        }
        host = state->services.host.Get();
    }
    // Without a host the file is read at once, and a texture of zero width counts as no picture.
    if (!host) {
        Image texture = LocalStorage::LoadTexture(key);
        co_return texture && texture->Width() > 0 ? texture : nullptr;
    }
    try {
        // If the host goes away during the read, the completion source is dropped and the wait
        // ends in BrokenPromise, which reads as no picture.
        co_return co_await LoadTextureOn(*host, key);
    } catch (const platform::engine::BrokenPromise&) {
        co_return nullptr;
    }
}

// Yields the cached picture, or null when the caller should go to the web. An empty version
// accepts whatever is cached: with "6" in the table, "" returns the picture, while "7" deletes
// file and entry and returns null. Key and version are taken by value because the coroutine still
// needs them after it has been suspended.
Task<Image> FromCache(Weak weak, std::string key, std::string version) {
    {
        auto state = weak.lock();
        if (!state) {
            co_return nullptr;
        }
        auto found = state->cachedFileVersions.find(key);
        if (found == state->cachedFileVersions.end()) {
            co_return nullptr;
        }
        // The file can vanish while its entry stays in the table; the entry is then dropped so
        // that the picture is fetched again.
        if (!LocalStorage::ImageFileExists(key)) {
            RemoveEntry(*state, key);
            Log::Warning("Cached version for was deleted", foundation::LogChannel::RemoteAsset);
            co_return nullptr;
        }
        if (!version.empty() && version != found->second) {
            Log::Print("Cached version outdated for " + key, foundation::LogChannel::RemoteAsset);
            RemoveEntry(*state, key);
            co_return nullptr;
        }
    }
    Image image = co_await ReadCachedImage(weak, key);
    // A cached file that yields no picture is removed with its entry, so the next load does not
    // try it again.
    if (!image) {
        if (auto state = weak.lock()) {
            RemoveEntry(*state, key);
        }
    }
    co_return image;
}

// Fetches one URL and calls itself for each redirect, with hops counting those already followed.
// Failures are logged and give null; they are not thrown to the caller.
Task<Image> FromWeb(Weak weak, std::string url, std::string contentVersion, int hops) {
    const std::string key = RemoteAssets::GetCacheKey(url);
    bool cached = false;
    if (auto state = weak.lock()) {
        cached = state->cachedFileVersions.contains(key);
    } else {
        co_return nullptr;
    }
    // Within Load the first URL has just missed the cache, so this mostly serves redirect targets,
    // which have a key of their own, and direct calls of LoadFromWeb.
    if (cached) {
        if (Image image = co_await FromCache(weak, key, contentVersion)) {
            co_return image;
        }
    }
    // The version goes only into the requested URL; the cache key was made from the plain one.
    const std::string requestUrl =
        contentVersion.empty() ? url : ContentUrl::AddContentVersion(url, contentVersion);

    Task<HttpResponse> pending;
    std::string sendFailure;
    {
        auto state = weak.lock();
        if (!state) {
            co_return nullptr;
        }
        auto request = HttpRequest::Get(requestUrl);
        // Redirects are handled below instead of by the client, so that each target gets its own
        // cache lookup and scheme check.
        request.followRedirects = false;
        request.connectTimeoutSeconds = kConnectTimeoutSeconds;
        request.timeoutSeconds = kTimeoutSeconds;
        request.maxBodyBytes = state->services.maxPictureBytes;
        // A request that cannot be started leaves pending invalid. Its message is carried out of
        // the block and put into an otherwise empty response, which then takes the common path
        // below.
        try {
            pending = Utils::GetAwaiter(*state->http, std::move(request));
        } catch (const std::exception& e) {
            sendFailure = e.what();
            Log::Print(sendFailure);
        }
    }
    HttpResponse response;
    if (pending.Valid()) {
        try {
            response = co_await pending;
        } catch (const platform::engine::BrokenPromise&) {
            co_return nullptr;
        }
    } else {
        response.error = sendFailure;
    }
    auto state = weak.lock();
    if (!state) {
        co_return nullptr;
    }

    if (response.result == HttpResult::Finished) {
        const int status = response.status;
        if (status == 302) {
            const std::string target = ContentUrl::Unescape(response.redirectUrl);
            const auto parts = ContentUrl::Parse(target);
            const bool web = parts && (parts->scheme == "http" || parts->scheme == "https");
            // Counting starts at 0, so at most MaxRedirects redirects are followed. A target that
            // is empty, malformed or not http(s) ends in the error below.
            if (web && hops < RemoteAssets::MaxRedirects) {
                Log::Print("Got Redirected to: " + target, foundation::LogChannel::RemoteAsset);
                Log::Breadcrumb("Got Redirected to: " + target);
                // Lets go of the state before waiting for the next hop, which takes its own lock;
                // otherwise this frame would keep the state alive for the whole chain.
                state.reset();
                // The version belongs to the first URL and is not passed on. The target is thus
                // accepted from the cache in any version, and is not stored when it comes from the
                // web.
                co_return co_await FromWeb(weak, target, {}, hops + 1);
            }
            Log::Error("Remote image loading failed: Url '" + requestUrl + "' Redirect Url '" +
                           (target.empty() ? "-" : target) + "' Status '302'",
                       foundation::LogChannel::RemoteAsset);
            co_return nullptr;
        }
        if ((status >= 200 && status <= 299) || status == 304) {
            Log::Print("Loaded from Web: " + requestUrl, foundation::LogChannel::RemoteAsset);
            std::string error;
            // Decoding comes before storing, so a body that is no picture never reaches the cache.
            Image image = Decode(response.Bytes(), key, &error);
            if (!image) {
                Log::Error(
                    "Remote image could not be decoded: Url '" + requestUrl + "' (" + error + ")",
                    foundation::LogChannel::RemoteAsset);
                co_return nullptr;
            }
            // A picture without a version is not stored: FromCache would have nothing to compare
            // and would keep returning the old copy.
            if (!contentVersion.empty()) {
                Store(*state, response.Bytes(), key, contentVersion);
            }
            co_return image;
        }
        Log::Error("Remote image loading failed: Url '" + requestUrl +
                       "' Redirect Url '-' Status '" + std::to_string(status) + "'",
                   foundation::LogChannel::RemoteAsset);
        co_return nullptr;
    }

    const std::string stateName(platform::net::ResultName(response.result));
    // Timeouts leave only a breadcrumb with the network state, not an error; the other failures
    // are logged as errors below.
    if (response.result == HttpResult::Timeout || response.result == HttpResult::ConnectTimeout) {
        const auto& reachability = state->services.networkReachability;
        Log::Breadcrumb("Remote Image Timeout: " + requestUrl,
                        foundation::BreadcrumbMetadata{
                            {"state", stateName},
                            {"network", reachability ? reachability() : std::string("Unknown")}});
        co_return nullptr;
    }
    Log::Error("Remote image loading failed: Url '" + requestUrl + "' State '" + stateName +
                   "' Exception '" + response.error + "'",
               foundation::LogChannel::RemoteAsset);
    co_return nullptr;
}

// Unlike the picture loads, this throws on a failed download, a bad status or an unreadable list,
// so the caller must handle it. Versions and table change only after the list has been read, so a
// failure leaves both as they were.
Task<void> LoadContentVersions(Weak weak) {
    Task<HttpResponse> pending;
    std::string url;
    {
        auto state = weak.lock();
        if (!state) {
            co_return;
        }
        if (state->checksum.empty()) {
            Log::Warning("cv.json checksum empty! You may get wrong versions!",
                         foundation::LogChannel::RemoteAsset);
        }
        // The checksum is part of the URL, so a new checksum asks for a different URL than the one
        // an older copy was served under.
        url = AppProductionOf(*state) + "/cv.json?__cv=" + state->checksum;
        Log::Print("Downloading cv.json: " + url, foundation::LogChannel::RemoteAsset);
        auto request = HttpRequest::Get(url);
        // Here the client follows redirects itself, up to the same limit as for pictures.
        request.maxRedirects = RemoteAssets::MaxRedirects;
        request.connectTimeoutSeconds = kListConnectTimeoutSeconds;
        request.timeoutSeconds = kListTimeoutSeconds;
        request.maxBodyBytes = state->services.maxListBytes;
        pending = Utils::GetAwaiter(*state->http, std::move(request));
    }
    HttpResponse response = co_await pending;
    if (response.result != HttpResult::Finished) {
        throw std::runtime_error("cv.json could not be downloaded from " + url + ": " +
                                 std::string(platform::net::ResultName(response.result)) +
                                 (response.error.empty() ? "" : " (" + response.error + ")"));
    }
    if (!response.IsSuccessStatus()) {
        throw std::runtime_error("cv.json could not be downloaded from " + url + ": HTTP " +
                                 std::to_string(response.status));
    }
    ContentVersionList list;
    try {
        list = ReadContentVersionList(response.Text());
    } catch (const ContentVersionListError& e) {
        // The URL is added to the reader's message, which on its own does not say which download
        // was at fault.
        throw std::runtime_error("cv.json from " + url +
                                 (e.NotJson() ? " is no JSON: " : " is no JSON object but ") +
                                 e.what());
    }
    auto state = weak.lock();
    if (!state) {
        co_return;
    }
    for (const auto& [path, type] : list.untyped) {
        Log::Warning("cv.json: the version of '" + path + "' is a " + type +
                         ", not a text or number; the file gets no version",
                     foundation::LogChannel::RemoteAsset);
    }
    if (state->cdnContentVersions.empty()) {
        state->cdnContentVersions = std::move(list.versions);
    } else {
        // A later list is merged over the earlier one: {"a": "1", "b": "1"} followed by {"a": "2"}
        // gives a = "2" and b = "1". Paths missing from the new list keep their version.
        for (auto& [path, version] : list.versions) {
            state->cdnContentVersions.insert_or_assign(path, std::move(version));
        }
    }
    // Replaces the table in memory, so entries set through SetCachedFileVersions and not yet saved
    // are lost.
    state->cachedFileVersions = StoredTable();
}

Task<void> LoadRoutine(Weak weak, std::string address,
                       std::function<void(RemoteAssets::Image)> onFinished) {
    std::string url;
    std::string key;
    std::string version;
    {
        auto state = weak.lock();
        if (!state) {
            co_return;
        }
        url = AddressToUri(*state, address);
        key = RemoteAssets::GetCacheKey(url);
        // A URL without a known version gets an empty one, which makes any cached copy acceptable.
        version = ContentVersionOf(*state, url).value_or("");
        ++state->pendingLoads;
    }
    Image image = co_await FromCache(weak, key, version);
    if (!image) {
        image = co_await FromWeb(weak, url, version, 0);
    }
    auto state = weak.lock();
    if (!state) {
        co_return;
    }
    // Counted down before the callback, which therefore sees a count without this load. The local
    // lock keeps the state alive even if the callback destroys the RemoteAssets object.
    --state->pendingLoads;
    if (onFinished) {
        onFinished(std::move(image));
    }
}

}  // namespace

RemoteAssets::RemoteAssets(RemoteAssetsServices services)
    : _state(std::make_shared<RemoteAssetsState>()) {
    _state->services = std::move(services);
    _state->http = std::make_unique<platform::net::HttpClient>();
}

// Releasing the state is what ends running loads: their next lock fails and they return without
// calling back.
RemoteAssets::~RemoteAssets() = default;

void RemoteAssets::SetCvChecksum(std::string checksum) {
    _state->checksum = std::move(checksum);
}

Task<void> RemoteAssets::LoadContentVersionsAsync() {
    return LoadContentVersions(_state);
}

const RemoteAssets::Versions& RemoteAssets::CdnContentVersions() const {
    return _state->cdnContentVersions;
}

std::optional<std::string> RemoteAssets::GetContentVersion(std::string_view url) const {
    return ContentVersionOf(*_state, url);
}

const std::string& RemoteAssets::AppProduction() const {
    return AppProductionOf(*_state);
}

std::string RemoteAssets::TurnAddressToUri(std::string_view address) const {
    return AddressToUri(*_state, address);
}

// Built from host and path alone, so all versions of a picture share one key and one file; the
// table tells which version that file holds.
std::string RemoteAssets::GetCacheKey(std::string_view url) {
    return foundation::Encryption::GetMD5Hash(ContentUrl::Host(url) +
                                              ContentUrl::AbsolutePath(url));
}

const RemoteAssets::Versions& RemoteAssets::CachedFileVersions() const {
    return _state->cachedFileVersions;
}

// Changes only the table in memory; it reaches storage with the next Store or RemoveEntry.
void RemoteAssets::SetCachedFileVersions(Versions versions) {
    _state->cachedFileVersions = std::move(versions);
}

void RemoteAssets::LoadCachedLookup() {
    _state->cachedFileVersions = StoredTable();
}

void RemoteAssets::Cache(std::span<const std::uint8_t> data, const std::string& cacheKey,
                         const std::string& version) {
    Store(*_state, data, cacheKey, version);
}

void RemoteAssets::Load(std::string address, std::function<void(Image)> onFinished) {
    // An empty address is only logged; onFinished is not called. For other addresses a failed load
    // calls it with a null image.
    if (address.empty()) {
        Log::Error("RemoteAssets load address is not valid!");
        return;
    }
    LoadRoutine(_state, std::move(address), std::move(onFinished))
        .Forget(foundation::LogChannel::RemoteAsset);
}

// Counts loads started through Load; LoadFromCache and LoadFromWeb are not included.
std::size_t RemoteAssets::PendingLoads() const {
    return _state->pendingLoads;
}

Task<Image> RemoteAssets::LoadFromCache(std::string cacheKey, std::string version) {
    return FromCache(_state, std::move(cacheKey), std::move(version));
}

// Despite going to the web, this first looks in the cache when the URL's key is in the table.
Task<Image> RemoteAssets::LoadFromWeb(std::string url, std::string contentVersion) {
    return FromWeb(_state, std::move(url), std::move(contentVersion), 0);
}

}  // namespace core::Configuration
