#pragma once
// The content system's state, shared by the ContentSystem front, the coroutines that run its
// operations, and the TrackedInstance components of its instances (which hold it weakly).
// Everything here runs on the main thread; Close() ends it for good.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentOptions.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/internal/Operation.h"
#include "platform/content/internal/PackCache.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Loop;
}
namespace platform::net {
class HttpClient;
}

namespace platform::content::internal {

// One loaded (or loading) asset, shared by every load of the same location and type.
struct AssetRecord {
    std::string key;
    std::shared_ptr<const Asset> asset;
    int refCount = 0;
    bool loaded = false;
    bool discarded = false;
    std::string error;
    // The cache file of the pack it comes from; empty for local files and builders.
    std::string packPath;
    std::vector<std::weak_ptr<Operation>> ops;
    engine::TaskCompletionSource<void> ready;
};

class ContentState : public std::enable_shared_from_this<ContentState> {
public:
    ContentState(engine::Loop& loop, ContentOptions options);
    ~ContentState();

    void Close();

    // --- Operations
    std::shared_ptr<Operation> NewOperation(OperationKind kind, std::string debugName);
    // Fails the operation on the next dispatcher turn.
    void FailLater(const std::shared_ptr<Operation>& op, std::string error);
    std::shared_ptr<Operation> StartLoad(const LocationPtr& location, ResourceType requested,
                                         bool internalUse);
    bool Release(const std::shared_ptr<Operation>& op, bool destroyInstance);
    // An instance's TrackedInstance gives its reference back; the instance is going already.
    void ReleaseTracked(const ContentHandle& handle) { Release(handle._op, false); }
    static ContentHandle MakeHandle(std::shared_ptr<Operation> op) {
        return ContentHandle(std::move(op));
    }
    static const std::shared_ptr<Operation>& OperationOf(const ContentHandle& handle) {
        return handle._op;
    }
    void DropReference(const std::shared_ptr<Operation>& op);
    void EraseRecord(const std::shared_ptr<AssetRecord>& record);
    AssetRecord* FindRecord(const Asset& asset) const;

    // --- Sources
    void RefreshLocalContent();
    std::vector<LocationPtr> ScanLocalIndex() const;
    void PublishCatalog(const std::string& url, const std::string& text, const std::string& hash,
                        bool stale = false);
    // Takes a remote catalogue out of the catalogue.
    void RemoveCatalog(const std::string& url);

    // --- Packs and requests
    std::string PackPath(const ResourceLocation& pack) const;
    bool IsCached(const ResourceLocation& pack) const;
    // Unique Pack dependencies of the locations, in first-seen order.
    std::vector<LocationPtr> PacksOf(const std::vector<LocationPtr>& locations) const;
    // The files that catalogue entries expect inside this pack.
    std::vector<std::string> RequiredFiles(const ResourceLocation& pack) const;
    ContentPack* FindPack(std::string_view url) const;
    std::string RequestUrl(const std::string& url) const;
    std::string ReadLocalFile(const std::string& relativePath) const;

    engine::Loop& loop;
    ContentOptions options;
    std::unique_ptr<net::HttpClient> http;
    PackCache cache;
    ContentCatalog catalog;
    UrlTransform urlTransform;
    bool closed = false;

    std::uint64_t nextOperationId = 1;
    std::vector<std::weak_ptr<Operation>> operations;
    std::map<std::string, std::shared_ptr<AssetRecord>> records;

    struct Download {
        std::uint64_t id = 0;
        engine::Task<std::uint64_t> task;
    };
    std::uint64_t nextDownloadId = 1;
    // Downloads in flight by cache path.
    std::map<std::string, Download> downloads;

    struct RemoteCatalog {
        std::string url;
        std::string hash;
        // Its download failed at the last start (a copy stands in): not checked for updates.
        bool stale = false;
    };
    std::vector<RemoteCatalog> remotes;
    std::vector<std::unique_ptr<ContentPack>> packs;
};

}  // namespace platform::content::internal
