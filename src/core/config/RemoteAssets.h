#pragma once
// RemoteAssets: the content versions of the CDN's files, and a loader of remote images that
// keeps each versioned file in the local image cache (namespace core::Configuration).
//
// The CDN serves the app's downloadable files under one production folder, CdnUrl +
// "/app_production". The content-version list "cv.json" in that folder maps each file's path
// (relative to the host, without a leading "/", percent-escaped as in its URL) to its
// version. Download URLs carry the version as "__cv=" so that a changed file gets a new URL;
// the start-up hands the list to the asset layer (SharedProperties::CDNContentVersions).
//
//   RemoteAssets remoteAssets({.host = rootComponent});     // the root object, when it wakes
//   remoteAssets.SetCvChecksum(checksum);                   // the "init" answer
//   co_await remoteAssets.LoadContentVersionsAsync();       // start-up, "Loading Config"
//   remoteAssets.Load("images/banner.png", [](RemoteAssets::Image image) { ... });
//
// Image cache. A file the list versions is kept in LocalStorage's image cache under its cache
// key (MD5 of host + path, without query or port) and its version is recorded in the table
// "cacheLookUp" of the settings store; it is fetched again only when the list gives another
// version. A file without a version is downloaded at every load and never cached. Only bytes
// that decode as an image are cached.
//
// Redirects. Image downloads do not let the HTTP client follow redirects: a 302 answer is
// followed here (its target URL-decoded, fetched without version and not cached), at most
// MaxRedirects hops and only to http or https URLs; anything else ends as a failed load.
//
// Failures. LoadContentVersionsAsync fails for a list that cannot be fetched or is no JSON
// object (the start-up handles it). Image loads never fail to their caller: every failure
// ends with the image nullptr after a log line on "remoteAsset"; only an empty address ends
// without a call.
//
// Rules: main thread only; downloads resume there. The object lives with the scene "App";
// loads still running when it is destroyed stop without calling back.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::content {
class Texture;
}

namespace core::Configuration {

namespace internal {
struct RemoteAssetsState;
}

// What RemoteAssets reads from other parts; an unset member reads as noted.
struct RemoteAssetsServices {
    // The CDN base URL (Config::CdnUrl). Unset: the running Config's; none running: "".
    std::function<std::string()> cdnUrl;
    // The object whose routines load cached images (the root object). Unset or gone: cached
    // images are read at once.
    platform::engine::Ref<platform::engine::Component> host;
    // The device's network reachability, for time-out breadcrumbs. Unset: "Unknown".
    std::function<std::string()> networkReachability;
    // The most of one picture, and of one version file, that is kept (the build settings'
    // limits). 0: the HTTP client's default.
    std::size_t maxPictureBytes = 0;
    std::size_t maxListBytes = 0;
};

class RemoteAssets {
public:
    using Image = std::shared_ptr<platform::content::Texture>;
    using Versions = std::map<std::string, std::string>;

    static constexpr std::string_view CacheLookUpKey = "cacheLookUp";
    static constexpr int MaxRedirects = 5;

    explicit RemoteAssets(RemoteAssetsServices services = {});
    ~RemoteAssets();
    RemoteAssets(const RemoteAssets&) = delete;
    RemoteAssets& operator=(const RemoteAssets&) = delete;

    // --- The list
    void SetCvChecksum(std::string checksum);
    platform::engine::Task<void> LoadContentVersionsAsync();
    const Versions& CdnContentVersions() const;
    // The version of a URL on the production folder's host, or nullopt.
    std::optional<std::string> GetContentVersion(std::string_view url) const;

    // --- Addresses
    // CdnUrl + "/app_production", fixed at its first use.
    const std::string& AppProduction() const;
    // The address itself when it is an absolute URL, else AppProduction() + "/" + address.
    std::string TurnAddressToUri(std::string_view address) const;
    static std::string GetCacheKey(std::string_view url);

    // --- The image cache
    const Versions& CachedFileVersions() const;
    void SetCachedFileVersions(Versions versions);
    // Replaces the table by the one stored under "cacheLookUp" (empty when that is unreadable).
    void LoadCachedLookup();
    void Cache(std::span<const std::uint8_t> data, const std::string& cacheKey,
               const std::string& version);

    // --- Images
    // Fire and forget: the image (or nullptr) goes to onFinished.
    void Load(std::string address, std::function<void(Image)> onFinished);
    // Loads started by Load that have not finished yet.
    std::size_t PendingLoads() const;
    // version: the list's version of the file; empty for none.
    platform::engine::Task<Image> LoadFromCache(std::string cacheKey, std::string version);
    platform::engine::Task<Image> LoadFromWeb(std::string url, std::string contentVersion);

private:
    std::shared_ptr<internal::RemoteAssetsState> _state;
};

}  // namespace core::Configuration
