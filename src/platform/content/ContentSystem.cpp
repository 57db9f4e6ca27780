/*
 * Forms a thin public layer over one shared ContentState. Apart from asset loads, which go through
 * StartLoad, the asynchronous methods share one path: create an operation on the state, start a
 * detached flow that is given the state and the operation, and return a handle to that operation.
 * Queries, releases and pack unloading act on the state directly, before the call returns.
 */
#include "platform/content/ContentSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/TrackedInstance.h"
#include "platform/content/internal/ContentFlows.h"
#include "platform/content/internal/ContentState.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"

namespace platform::content {

using internal::ContentState;
using internal::OperationKind;

namespace {

// Turns a missing loop into a std::logic_error, thrown before any state is created.
engine::Loop& CurrentLoop() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop) {
        throw std::logic_error("ContentSystem needs a running loop");
    }
    return *loop;
}

}  // namespace

ContentSystem::ContentSystem(ContentOptions options)
    : ContentSystem(CurrentLoop(), std::move(options)) {}

ContentSystem::ContentSystem(engine::Loop& loop, ContentOptions options)
    : _state(std::make_shared<ContentState>(loop, std::move(options))) {}

ContentSystem::~ContentSystem() {
    // Closing is explicit because detached flows are given the shared state too, so dropping this
    // pointer alone need not end it.
    _state->Close();
}

ContentHandle ContentSystem::InitializeAsync() {
    auto op = _state->NewOperation(OperationKind::Initialize, "Initialize content");
    // An operation can come back already done; then no flow is started, and the caller still gets
    // a handle to read the outcome from.
    if (!op->done) {
        internal::RunInitialize(_state, op).Forget();
    }
    return ContentState::MakeHandle(op);
}

void ContentSystem::SetRemoteCatalogUrls(std::vector<std::string> urls) {
    _state->options.remoteCatalogUrls = std::move(urls);
}

const std::vector<std::string>& ContentSystem::RemoteCatalogUrls() const {
    return _state->options.remoteCatalogUrls;
}

void ContentSystem::RefreshLocalContent() {
    _state->RefreshLocalContent();
}

const std::filesystem::path& ContentSystem::RuntimePath() const {
    return _state->options.contentRoot;
}

const std::filesystem::path& ContentSystem::CachePath() const {
    return _state->cache.Root();
}

void ContentSystem::SetWebRequestUrlTransform(UrlTransform transform) {
    _state->urlTransform = std::move(transform);
}

const ContentCatalog& ContentSystem::Catalog() const {
    return _state->catalog;
}

ContentHandle ContentSystem::LoadCatalogAsync(std::string url) {
    // The name is built before url is moved into the flow; the reverse order would leave it
    // reading a moved-from string.
    auto op = _state->NewOperation(OperationKind::CatalogLoad, "Load catalog '" + url + "'");
    if (!op->done) {
        internal::RunCatalogLoad(_state, op, std::move(url)).Forget();
    }
    return ContentState::MakeHandle(op);
}

ContentHandle ContentSystem::CheckForCatalogUpdates() {
    auto op = _state->NewOperation(OperationKind::CatalogCheck, "Check for catalog updates");
    if (!op->done) {
        internal::RunCatalogCheck(_state, op).Forget();
    }
    return ContentState::MakeHandle(op);
}

ContentHandle ContentSystem::UpdateCatalogs(std::vector<std::string> ids) {
    // Counts the ids as passed, so an empty list is named "Update 0 catalog(s)" even though the
    // flow may then update several.
    auto op = _state->NewOperation(OperationKind::CatalogUpdate,
                                   "Update " + std::to_string(ids.size()) + " catalog(s)");
    if (!op->done) {
        internal::RunCatalogUpdate(_state, op, std::move(ids)).Forget();
    }
    return ContentState::MakeHandle(op);
}

std::vector<LocationPtr> ContentSystem::LocationsByLabel(std::string_view label,
                                                         std::optional<ResourceType> type) const {
    return _state->catalog.LocationsByLabel(label, type);
}

std::vector<LocationPtr> ContentSystem::LocationsByLabels(std::string_view first,
                                                          std::string_view second,
                                                          std::optional<ResourceType> type) const {
    return _state->catalog.LocationsByLabels(first, second, type);
}

std::vector<LocationPtr> ContentSystem::Locate(std::string_view address,
                                               std::optional<ResourceType> type) const {
    return _state->catalog.Locate(address, type);
}

// Adds up the published sizes of uncached packs: with packs of 100 and 50 bytes and the first one
// cached, the result is 50.
std::uint64_t ContentSystem::GetDownloadSize(const std::vector<LocationPtr>& locations) const {
    std::uint64_t bytes = 0;
    for (const auto& pack : _state->PacksOf(locations)) {
        if (!_state->IsCached(*pack)) {
            bytes += pack->size;
        }
    }
    return bytes;
}

ContentHandle ContentSystem::DownloadDependencies(const std::vector<LocationPtr>& locations) {
    // The packs are worked out at the time of the call, so later catalogue changes do not alter
    // the list the flow receives.
    auto packs = _state->PacksOf(locations);
    auto op = _state->NewOperation(OperationKind::Download,
                                   "Download " + std::to_string(packs.size()) + " pack(s) for " +
                                       std::to_string(locations.size()) + " location(s)");
    if (!op->done) {
        internal::RunDownload(_state, op, std::move(packs)).Forget();
    }
    return ContentState::MakeHandle(op);
}

bool ContentSystem::IsCached(const LocationPtr& pack) const {
    // The order matters: null is ruled out before the type is read, and a location that is not a
    // pack answers false without a cache lookup.
    return pack && pack->resourceType == ResourceType::Pack && _state->IsCached(*pack);
}

std::size_t ContentSystem::ClearDependencyCache(const std::vector<LocationPtr>& locations) {
    std::size_t removed = 0;
    for (const auto& pack : _state->PacksOf(locations)) {
        // The loaded test and the removal go by internalId alone, with no version, whereas the
        // running-download test goes by the pack's cache path. A pack counts as removed only if
        // RemovePack returns true.
        const bool loaded = _state->FindPack(pack->internalId) != nullptr;
        const bool downloading = _state->downloads.contains(_state->PackPath(*pack));
        if (!loaded && !downloading && _state->cache.RemovePack(pack->internalId)) {
            ++removed;
        }
    }
    return removed;
}

ContentHandle ContentSystem::LoadAssetAsync(const LocationPtr& location,
                                            std::optional<ResourceType> as) {
    // Text is used only when both the location and the type are absent. A null location is passed
    // on to StartLoad rather than rejected here.
    const ResourceType requested =
        as.value_or(location ? location->resourceType : ResourceType::Text);
    return ContentState::MakeHandle(_state->StartLoad(location, requested, false));
}

bool ContentSystem::Release(const ContentHandle& handle) {
    return _state->Release(ContentState::OperationOf(handle), true);
}

// Finds one operation that holds a reference to the asset and releases it, so the handles naming
// that operation turn invalid as well.
bool ContentSystem::Release(const Asset& asset) {
    internal::AssetRecord* record = _state->FindRecord(asset);
    if (!record) {
        return false;
    }
    // Walks from the end of the list and stops at the first operation that is alive, valid,
    // holding a reference and not marked internalUse. With three operations, the last internal and
    // the middle one already released, the first is released. If only internal ones remain, the
    // result is false.
    for (auto it = record->ops.rbegin(); it != record->ops.rend(); ++it) {
        auto op = it->lock();
        if (op && op->valid && op->holdsReference && !op->internalUse) {
            return _state->Release(op, true);
        }
    }
    return false;
}

int ContentSystem::ReferenceCount(const Asset& asset) const {
    const internal::AssetRecord* record = _state->FindRecord(asset);
    return record ? record->refCount : 0;
}

std::size_t ContentSystem::LoadedAssetCount() const {
    // Records can exist before their asset has loaded, so the flag is counted rather than the size
    // of the table.
    return static_cast<std::size_t>(
        std::count_if(_state->records.begin(), _state->records.end(),
                      [](const auto& entry) { return entry.second->loaded; }));
}

ContentHandle ContentSystem::InstantiateAsync(const LocationPtr& location, engine::Object* parent,
                                              bool worldPositionStays) {
    auto op = _state->NewOperation(
        OperationKind::Instantiate,
        "Instantiate '" + (location ? location->primaryKey : std::string("(no location)")) + "'");
    if (!op->done) {
        // The parent travels as a Ref because it may be destroyed while the template loads. The
        // separate flag records that a parent was asked for, which a Ref reading null could no
        // longer tell.
        internal::RunInstantiate(_state, op, location, engine::Ref<engine::Object>(parent),
                                 parent != nullptr, worldPositionStays)
            .Forget();
    }
    return ContentState::MakeHandle(op);
}

bool ContentSystem::ReleaseInstance(engine::Object& instance) {
    // The TrackedInstance component leads from the object back to its operation; an object without
    // one gives false.
    auto* tracked = instance.GetComponent<TrackedInstance>();
    return tracked && _state->Release(ContentState::OperationOf(tracked->Handle()), true);
}

ContentHandle ContentSystem::LoadSceneAsync(const LocationPtr& location, std::string name,
                                            engine::LoadSceneMode mode, bool activateOnLoad) {
    auto op = _state->NewOperation(
        OperationKind::SceneLoad,
        "Load scene '" + (location ? location->primaryKey : std::string("(no location)")) + "'");
    if (!op->done) {
        // An empty name falls back to the address. With no location either, it stays empty and the
        // flow receives both as they are.
        if (name.empty() && location) {
            name = location->primaryKey;
        }
        internal::RunSceneLoad(_state, op, location, std::move(name), mode, activateOnLoad)
            .Forget();
    }
    return ContentState::MakeHandle(op);
}

ContentHandle ContentSystem::ActivateSceneAsync(const ContentHandle& sceneHandle) {
    // The name nests that of the given handle, for example "Activate (Load scene 'lobby')".
    auto op = _state->NewOperation(OperationKind::SceneActivate,
                                   "Activate (" + sceneHandle.DebugName() + ")");
    if (!op->done) {
        auto sceneLoad = ContentState::OperationOf(sceneHandle);
        // A handle from another system is treated like one without an operation: the flow gets
        // null. An owner that no longer exists locks to null, which also differs from _state.
        if (sceneLoad && sceneLoad->owner.lock() != _state) {
            sceneLoad.reset();
        }
        internal::RunSceneActivate(_state, op, std::move(sceneLoad)).Forget();
    }
    return ContentState::MakeHandle(op);
}

ContentHandle ContentSystem::UnloadSceneAsync(const ContentHandle& sceneHandle,
                                              bool releaseHandle) {
    auto op = _state->NewOperation(OperationKind::SceneUnload,
                                   "Unload (" + sceneHandle.DebugName() + ")");
    if (!op->done) {
        auto sceneLoad = ContentState::OperationOf(sceneHandle);
        // Same ownership test as in ActivateSceneAsync; here it also keeps releaseHandle from
        // reaching another system's operation.
        if (sceneLoad && sceneLoad->owner.lock() != _state) {
            sceneLoad.reset();
        }
        internal::RunSceneUnload(_state, op, std::move(sceneLoad), releaseHandle).Forget();
    }
    return ContentState::MakeHandle(op);
}

ContentHandle ContentSystem::LoadPack(std::string url, std::uint32_t version) {
    auto op = _state->NewOperation(
        OperationKind::PackLoad, "Load pack " + url + " (version " + std::to_string(version) + ")");
    if (!op->done) {
        internal::RunPackLoad(_state, op, std::move(url), version).Forget();
    }
    return ContentState::MakeHandle(op);
}

// Takes the entries out of the catalogue, optionally frees the assets loaded from the pack, then
// drops the pack itself. Without unloadAllLoadedObjects the asset records and their handles are
// left as they are.
void ContentSystem::UnloadPack(ContentPack& pack, bool unloadAllLoadedObjects) {
    auto& packs = _state->packs;
    // Compares by address, so a pack held by another system is not found; the call then logs a
    // warning and changes nothing.
    auto it = std::find_if(packs.begin(), packs.end(),
                           [&](const auto& held) { return held.get() == &pack; });
    if (it == packs.end()) {
        engine::PlatformLog::Write(engine::LogLevel::Warning,
                                   "Content: UnloadPack of a pack that is not loaded here");
        return;
    }
    _state->catalog.RemoveSource(pack.Location()->sourceId);
    if (unloadAllLoadedObjects) {
        const std::string path = _state->PackPath(*pack.Location());
        // Matches are collected first because EraseRecord changes the table being iterated. The
        // shared pointers also keep each record alive after it has been erased, as it is still
        // used below.
        std::vector<std::shared_ptr<internal::AssetRecord>> fromPack;
        for (const auto& [key, record] : _state->records) {
            if (record->packPath == path) {
                fromPack.push_back(record);
            }
        }
        for (const auto& record : fromPack) {
            // Handles keep their operations alive, so each one is invalidated here and gives up
            // its asset. The reference count is not consulted: a record with three references
            // drops straight to 0.
            for (const auto& weak : record->ops) {
                if (auto op = weak.lock()) {
                    op->valid = false;
                    op->holdsReference = false;
                    op->asset.reset();
                }
            }
            record->ops.clear();
            record->refCount = 0;
            record->discarded = true;
            _state->EraseRecord(record);
            // Completed last, so that whatever waits on the record finds it already discarded and
            // out of the table.
            record->ready.TrySetResult();
        }
    }
    // Must stay last: pack refers to an object owned by this list and is still read above. Callers
    // should not use their reference after this.
    packs.erase(it);
}

// Returns a snapshot of borrowed pointers; an entry must not be used once UnloadPack has dropped
// that pack.
std::vector<ContentPack*> ContentSystem::LoadedPacks() const {
    std::vector<ContentPack*> loaded;
    for (const auto& pack : _state->packs) {
        loaded.push_back(pack.get());
    }
    return loaded;
}

}  // namespace platform::content
