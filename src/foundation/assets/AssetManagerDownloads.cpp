// AssetManager: downloads before loads, the base content, preloads and the content-version
// tag of the content system's requests.

#include <algorithm>
#include <cstdio>

#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/ContentUrl.h"
#include "foundation/assets/Utils.h"
#include "foundation/assets/internal/AssetManagerState.h"
#include "foundation/assets/internal/ContentVersionTagging.h"
#include "foundation/internal/Ascii.h"
#include "platform/content/ContentSystem.h"

namespace foundation {
namespace {

using platform::content::ContentHandle;
using platform::content::LocationPtr;
using platform::engine::Task;

std::string Megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fMb", static_cast<double>(bytes) / 1000000.0);
    return text;
}

template <class T>
bool AssetManagerDownloadsContains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// 1. Bytes still to fetch; none: done. 2. The bundle names (pack primary keys). 3. When one of
// them is being downloaded already, done at once: the load that follows fetches what is still
// missing itself. 4. Otherwise log, leave a breadcrumb, start the download, list it, raise
// AssetsDownloading when asked, await its end (success or not) and unlist it. A failed
// download is not reported here: the load that follows fails and retries.
Task<void> AssetManager::DownloadIfNeeded(std::vector<LocationPtr> locations,
                                          bool sendDownloadEvent) {
    auto* content = Content();
    if (!content) {
        throw std::logic_error("AssetManager: no content system is bound");
    }
    std::erase(locations, nullptr);
    const std::uint64_t size = content->GetDownloadSize(locations);
    if (size == 0) {
        co_return;
    }
    std::vector<std::string> names;
    for (const auto& location : locations) {
        for (const auto& dependency : location->dependencies) {
            if (dependency && !AssetManagerDownloadsContains(names, dependency->primaryKey)) {
                names.push_back(dependency->primaryKey);
            }
        }
    }
    auto& state = internal::AssetManagerStateOf();
    for (const auto& name : names) {
        if (AssetManagerDownloadsContains(state.currentlyDownloadingBundleNames, name)) {
            co_return;
        }
    }
    const std::string namesText = Utils::ToDebugString(names);
    Log::Print("Downloading " + namesText + ": " + Megabytes(size), LogTag);
    Log::Breadcrumb("Download Resources", BreadcrumbMetadata{{"BundleData: ", namesText},
                                                             {"downloadSize: ", Megabytes(size)}});

    ContentHandle download = content->DownloadDependencies(locations);
    state.activeDownloadHandles.push_back(download);
    state.downloadSizes[download.Id()] = size;
    state.currentlyDownloadingBundleNames.insert(state.currentlyDownloadingBundleNames.end(),
                                                 names.begin(), names.end());
    if (sendDownloadEvent && !AssetsDownloading.Empty()) {
        AssetsDownloading.Raise(state.activeDownloadHandles,
                                std::vector<std::string>(state.currentlyDownloadingBundleNames));
    }
    try {
        co_await download.Completion();
    } catch (const platform::engine::BrokenPromise&) {
    }
    // The packs' own content stays in use; the failure only needs to show in the log.
    if (download.IsValid() && download.Status() == platform::content::OperationStatus::Failed) {
        Log::Warning("Downloading " + namesText + " failed: " + download.OperationException(),
                     LogTag);
    }
    std::erase(state.activeDownloadHandles, download);
    state.downloadSizes.erase(download.Id());
    std::erase_if(state.currentlyDownloadingBundleNames, [&](const std::string& name) {
        return AssetManagerDownloadsContains(names, name);
    });
    if (auto* current = Content(); current && download.IsValid()) {
        current->Release(download);
    }
}

Task<void> AssetManager::DownloadIfNeeded(LocationPtr location, bool sendDownloadEvent) {
    return DownloadIfNeeded(std::vector<LocationPtr>{std::move(location)}, sendDownloadEvent);
}

Task<void> AssetManager::DownloadBaseSkinAssetsAsync() {
    co_await DownloadIfNeeded(ResourceLocationDatabase::GetBaseSkinResourceLocations(), false);
}

Task<void> AssetManager::PreloadAssets(std::vector<std::string>& addresses,
                                       bool sendDownloadEvent) {
    for (auto& address : addresses) {
        address = Lower(address);
    }
    return DownloadIfNeeded(ResourceLocationDatabase::GetResourceLocationsFromAddresses(addresses),
                            sendDownloadEvent);
}

std::string AssetManager::WebRequestOverride(const std::string& url) {
    if (ContentUrl::HasContentVersion(url)) {
        return url;
    }
    return internal::TagWithContentVersion(url, [&](const std::string& key) {
        Log::Warning("Content version not found for '" + key + "'. Won't add __cv= tag to " + url,
                     LogTag);
    });
}

bool AssetManager::NeedsFeatureLoader(const std::vector<ContentHandle>& handles) {
    const auto& sizes = internal::AssetManagerStateOf().downloadSizes;
    return std::any_of(handles.begin(), handles.end(), [&](const ContentHandle& handle) {
        std::uint64_t total = handle.GetDownloadStatus().totalBytes;
        if (auto found = sizes.find(handle.Id()); found != sizes.end()) {
            total = std::max(total, found->second);
        }
        return ToMegabyte(static_cast<std::int64_t>(total)) > 1;
    });
}

}  // namespace foundation
