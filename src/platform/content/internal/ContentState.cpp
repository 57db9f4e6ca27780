/*
 * Keeps the books behind content operations: which operations exist, which asset records they
 * share, and which catalogues and packs are known. StartLoad finds or creates a record by key,
 * counts a reference on it and hands the waiting to coroutines; Release gives that reference back,
 * and a loaded record is dropped with its last one. Catalogue sources come from a scan of the
 * content root or from published remote text. The cache path of a pack serves as its identity
 * throughout. Close fails what is still alive, and operations created after it start out failed.
 */
#include "platform/content/internal/ContentState.h"

#include <algorithm>
#include <system_error>

#include "platform/content/BuiltInContent.h"
#include "platform/content/internal/CatalogFiles.h"
#include "platform/content/internal/ContentError.h"
#include "platform/content/internal/ContentFlows.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpClient.h"

namespace platform::content::internal {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

// Two loads share a record exactly when these keys match. For pack path "/c/p1" and internal id
// "a/b.png" the key is the requested type's name followed by "|pack:/c/p1|a/b.png", so the same
// file in another pack, or requested as another type, gets a record of its own.
std::string RecordKey(const ResourceLocation& location, ResourceType requested,
                      const std::string& packPath) {
    std::string origin;
    // Tested before the pack path, so a scene or object template has the same key whether or not
    // it depends on a pack.
    if (location.resourceType == ResourceType::Scene ||
        location.resourceType == ResourceType::ObjectTemplate) {
        origin = "builder";
    } else if (!packPath.empty()) {
        origin = "pack:" + packPath;
    } else {
        origin = "file";
    }
    return std::string(ResourceTypeName(requested)) + "|" + origin + "|" + location.internalId;
}

}  // namespace

// Members are initialised in declaration order, so options is ready before cache reads it. The
// parameter has been moved from by then and must not be used.
ContentState::ContentState(engine::Loop& loopRef, ContentOptions contentOptions)
    : loop(loopRef),
      options(std::move(contentOptions)),
      http(std::make_unique<net::HttpClient>(loopRef)),
      cache(options.cacheRoot) {
    http->SetMaxBodyBytes(options.maxBodyBytes);
}

// Defined here because the header only forward-declares HttpClient, and destroying the unique_ptr
// needs the complete type.
ContentState::~ContentState() = default;

// Safe to call twice: the flag is set before anything is torn down, so a nested call returns at
// once and an operation created meanwhile is failed by NewOperation.
void ContentState::Close() {
    if (closed) {
        return;
    }
    closed = true;
    // Ends every transfer; the coroutines waiting on them resume with BrokenPromise later
    // and stop because the state is closed.
    http.reset();
    downloads.clear();
    // Walks a copy while the member list is already empty, so an operation added during the loop
    // can't invalidate the iteration.
    auto ops = operations;
    operations.clear();
    for (const auto& weak : ops) {
        if (auto op = weak.lock()) {
            // With valid and holdsReference cleared, a later Release returns false and
            // DropReference leaves the record counts alone.
            op->valid = false;
            op->holdsReference = false;
            op->asset.reset();
            op->templateLoad.reset();
            op->Fail("the content system was shut down");
        }
    }
    auto pending = std::move(records);
    records.clear();
    for (auto& [key, record] : pending) {
        record->asset.reset();
        // Set before ready is completed, so whoever wakes on it already sees that the record was
        // discarded.
        record->discarded = true;
        record->ready.TrySetResult();
    }
    packs.clear();
}

// Never returns null; once the state is closed the operation comes back already failed. The list
// holds weak pointers, so it doesn't keep operations alive.
std::shared_ptr<Operation> ContentState::NewOperation(OperationKind kind, std::string debugName) {
    auto op = std::make_shared<Operation>();
    op->id = nextOperationId++;
    op->kind = kind;
    op->debugName = std::move(debugName);
    op->owner = weak_from_this();
    // Prunes only when the size is a multiple of 64, which spreads the cost over many calls. With
    // 128 entries of which 100 have expired, 28 remain and the new one makes 29.
    if (operations.size() >= 64 && operations.size() % 64 == 0) {
        std::erase_if(operations, [](const auto& weak) { return weak.expired(); });
    }
    operations.push_back(op);
    if (closed) {
        op->valid = false;
        op->Fail("the content system was shut down");
    }
    return op;
}

// Posting lets the caller receive the operation before it fails. The lambda holds a shared
// pointer, so the operation lives until then.
void ContentState::FailLater(const std::shared_ptr<Operation>& op, std::string error) {
    loop.GetDispatcher().Post([op, error = std::move(error)]() mutable { op->Fail(error); });
}

std::shared_ptr<Operation> ContentState::StartLoad(const LocationPtr& location,
                                                   ResourceType requested, bool internalUse) {
    auto op =
        NewOperation(OperationKind::Load,
                     "Load " + std::string(ResourceTypeName(requested)) + " '" +
                         (location ? location->primaryKey : std::string("(no location)")) + "'");
    op->internalUse = internalUse;
    // A new operation is done here only if the state is closed; it must not create a record then.
    if (op->done) {
        return op;
    }
    if (!location) {
        FailLater(op, "no location was given");
        return op;
    }
    if (!CanLoadAs(location->resourceType, requested)) {
        FailLater(op, location->Describe() + " cannot be loaded as " +
                          std::string(ResourceTypeName(requested)));
        return op;
    }
    std::string packPath;
    // Only the first pack dependency decides where the asset comes from; later ones don't affect
    // the key.
    for (const auto& dependency : location->dependencies) {
        if (dependency->resourceType == ResourceType::Pack) {
            packPath = PackPath(*dependency);
            break;
        }
    }
    const std::string key = RecordKey(*location, requested, packPath);
    // Indexing inserts an empty pointer for an unknown key, and that is how a first load is told
    // from one that joins an existing record.
    auto& slot = records[key];
    const bool fresh = !slot;
    if (fresh) {
        slot = std::make_shared<AssetRecord>();
        slot->key = key;
        slot->packPath = packPath;
    }
    // A copy of the pointer, since slot refers into the map and would dangle if the entry were
    // erased. The reference is counted before either coroutine starts, so they find the record
    // already in use.
    auto record = slot;
    record->refCount++;
    record->ops.push_back(op);
    op->record = record;
    op->holdsReference = true;
    if (fresh) {
        LoadRecord(shared_from_this(), record, location, requested).Forget();
    }
    AwaitRecord(shared_from_this(), op, record).Forget();
    return op;
}

// Returns true only for the first release of an operation that belongs to this state; null,
// already released and foreign operations give false and change nothing.
bool ContentState::Release(const std::shared_ptr<Operation>& op, bool destroyInstance) {
    if (!op || !op->valid || op->owner.lock().get() != this) {
        return false;
    }
    op->valid = false;
    switch (op->kind) {
        case OperationKind::Load:
            DropReference(op);
            break;
        case OperationKind::Instantiate:
            if (auto* instance = op->instance.Get();
                destroyInstance && instance && !instance->IsDestroying()) {
                engine::Object::Destroy(*instance);
            }
            // An instance holds its template through a load operation of its own. Moving it out
            // empties the field, and the nested call takes the Load branch to drop that reference.
            if (auto load = std::move(op->templateLoad)) {
                Release(load, false);
            }
            break;
        case OperationKind::SceneLoad:
            // A scene waiting for activation must be unloaded as well, though it doesn't count as
            // loaded yet.
            if (auto* scene = op->scene.Get();
                scene && (scene->IsLoaded() || scene->AwaitsActivation())) {
                loop.Scenes().Unload(*scene);
            }
            break;
        default:
            break;
    }
    op->asset.reset();
    return true;
}

// Can be called repeatedly: holdsReference lets each operation lower the count once. Expired
// operations are swept from the record's list on the way.
void ContentState::DropReference(const std::shared_ptr<Operation>& op) {
    op->asset.reset();
    if (!op->holdsReference) {
        return;
    }
    op->holdsReference = false;
    auto record = op->record.lock();
    if (!record) {
        return;
    }
    record->refCount--;
    std::erase_if(record->ops, [&](const std::weak_ptr<Operation>& weak) {
        auto held = weak.lock();
        return !held || held == op;
    });
    // A record still loading stays in the map even at zero, so a new StartLoad with the same key
    // joins it and raises the count to 1 instead of starting a second load.
    if (record->refCount <= 0 && record->loaded) {
        EraseRecord(record);
    }
}

void ContentState::EraseRecord(const std::shared_ptr<AssetRecord>& record) {
    auto it = records.find(record->key);
    // The key may by now belong to a newer record, so the entry is erased only if it is this very
    // one. The asset is let go in either case.
    if (it != records.end() && it->second == record) {
        records.erase(it);
    }
    record->asset.reset();
}

// Compares addresses, not contents, and scans all records. The result is a borrowed pointer, null
// if no record holds the asset.
AssetRecord* ContentState::FindRecord(const Asset& asset) const {
    for (const auto& [key, record] : records) {
        if (record->asset.get() == &asset) {
            return record.get();
        }
    }
    return nullptr;
}

void ContentState::RefreshLocalContent() {
    catalog.SetSource("builtin", BuiltInContent::Locations());
    catalog.SetSource("local", ScanLocalIndex());
}

std::vector<LocationPtr> ContentState::ScanLocalIndex() const {
    namespace fs = std::filesystem;
    const fs::path& root = options.contentRoot;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        PlatformLog::Write(LogLevel::Warning, "Content: the content root '" + root.string() +
                                                  "' is not a folder; no local content");
        return {};
    }
    std::vector<std::string> indexFiles;
    // The error_code overloads report trouble without throwing. If the walk stops early, the index
    // files found so far are still used.
    for (fs::recursive_directory_iterator
             it(root, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == kIndexFileName && it->is_regular_file(ec)) {
            indexFiles.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    if (ec) {
        PlatformLog::Write(LogLevel::Warning, "Content: reading the content root '" +
                                                  root.string() + "' stopped: " + ec.message());
    }
    // Directory iteration has no specified order; sorting gives the same location order on each
    // scan.
    std::sort(indexFiles.begin(), indexFiles.end());
    std::vector<LocationPtr> locations;
    for (const auto& file : indexFiles) {
        auto text = ReadWholeFile(root / file);
        try {
            if (!text) {
                // Thrown into the catch below, so an unreadable index is logged and skipped like a
                // malformed one and the rest still load.
                throw ContentError("cannot be read");
            }
            auto found = LocalLocations(ParseIndex(*text), ParentFolder(file));
            locations.insert(locations.end(), found.begin(), found.end());
        } catch (const ContentError& e) {
            PlatformLog::Write(LogLevel::Error,
                               "Content: index '" + file + "' skipped: " + e.what());
        }
    }
    return locations;
}

// Parsing comes first, so invalid text throws before the catalogue or remotes change. Publishing a
// known URL again updates its entry, keeping one per URL.
void ContentState::PublishCatalog(const std::string& url, const std::string& text,
                                  const std::string& hash, bool stale) {
    std::vector<LocationPtr> locations;
    try {
        locations = CatalogLocations(ParseCatalog(text, url), url);
    } catch (const ContentError& e) {
        throw ContentError("Catalog '" + url + "' is invalid: " + e.what());
    }
    catalog.SetSource(url, std::move(locations));
    auto it = std::find_if(remotes.begin(), remotes.end(),
                           [&](const RemoteCatalog& remote) { return remote.url == url; });
    if (it != remotes.end()) {
        it->hash = hash;
        it->stale = stale;
    } else {
        remotes.push_back(RemoteCatalog{url, hash, stale});
    }
}

void ContentState::RemoveCatalog(const std::string& url) {
    catalog.RemoveSource(url);
    std::erase_if(remotes, [&](const RemoteCatalog& remote) { return remote.url == url; });
}

std::string ContentState::PackPath(const ResourceLocation& pack) const {
    return cache.PackPath(pack.internalId, pack.cacheVersion).string();
}

bool ContentState::IsCached(const ResourceLocation& pack) const {
    return cache.HasPack(pack.internalId, pack.cacheVersion);
}

// Packs are compared by cache path, so separate location objects for the same pack count once. If
// one location needs p1 and p2 and the next needs p2 and p3, the result is p1, p2, p3. Null
// locations and dependencies are skipped.
std::vector<LocationPtr> ContentState::PacksOf(const std::vector<LocationPtr>& locations) const {
    std::vector<LocationPtr> packList;
    std::vector<std::string> seen;
    auto add = [&](const LocationPtr& pack) {
        std::string path = PackPath(*pack);
        if (std::find(seen.begin(), seen.end(), path) == seen.end()) {
            seen.push_back(std::move(path));
            packList.push_back(pack);
        }
    };
    for (const auto& location : locations) {
        if (!location) {
            continue;
        }
        if (location->resourceType == ResourceType::Pack) {
            add(location);
        }
        for (const auto& dependency : location->dependencies) {
            if (dependency && dependency->resourceType == ResourceType::Pack) {
                add(dependency);
            }
        }
    }
    return packList;
}

std::vector<std::string> ContentState::RequiredFiles(const ResourceLocation& pack) const {
    std::vector<std::string> files;
    const std::string path = PackPath(pack);
    for (const auto& location : catalog.All()) {
        // Scenes and templates come from builders, so no file is expected in the pack for them.
        if (location->resourceType == ResourceType::Scene ||
            location->resourceType == ResourceType::ObjectTemplate) {
            continue;
        }
        for (const auto& dependency : location->dependencies) {
            if (dependency->resourceType == ResourceType::Pack && PackPath(*dependency) == path &&
                std::find(files.begin(), files.end(), location->internalId) == files.end()) {
                files.push_back(location->internalId);
            }
        }
    }
    return files;
}

// The pointer is borrowed from packs and ends with its entry there, at the latest when Close
// clears the list.
ContentPack* ContentState::FindPack(std::string_view url) const {
    for (const auto& pack : packs) {
        if (pack->Url() == url) {
            return pack.get();
        }
    }
    return nullptr;
}

// Without a transform the URL passes unchanged. Standard exceptions from the transform and an
// empty result both become ContentError, so callers have one type to handle.
std::string ContentState::RequestUrl(const std::string& url) const {
    if (!urlTransform) {
        return url;
    }
    std::string target;
    try {
        target = urlTransform(url);
    } catch (const std::exception& e) {
        throw ContentError("the URL transform failed for '" + url + "': " + e.what());
    }
    if (target.empty()) {
        throw ContentError("the URL transform gave no URL for '" + url + "'");
    }
    return target;
}

std::string ContentState::ReadLocalFile(const std::string& relativePath) const {
    // Must precede the join below: appending an absolute path with the slash operator discards the
    // root.
    if (!IsSafeRelativePath(relativePath)) {
        throw ContentError("'" + relativePath + "' is not a plain relative path");
    }
    const auto path = options.contentRoot / relativePath;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        throw ContentError("the file '" + relativePath + "' is missing under the content root");
    }
    // Checked before reading, so an oversized file isn't pulled into memory. A file of exactly
    // maxEntryBytes is accepted.
    if (size > options.maxEntryBytes) {
        throw ContentError("the file '" + relativePath + "' is larger than " +
                           std::to_string(options.maxEntryBytes) + " bytes");
    }
    auto data = ReadWholeFile(path);
    if (!data) {
        throw ContentError("the file '" + relativePath + "' cannot be read");
    }
    return std::move(*data);
}

}  // namespace platform::content::internal
