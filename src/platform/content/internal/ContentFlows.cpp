/*
 * Runs the content system's longer operations as coroutines: starting up, handling catalogues,
 * downloading packs, and loading assets, instances, scenes and packs. Each entry point first waits
 * one dispatcher turn, then works on the shared ContentState. The helpers report failure by
 * throwing, and the entry points turn that into text on the operation or asset record. Pack bytes
 * are fetched, checked and stored in the cache before anything reads them, and callers wanting the
 * same pack share one download. Shutdown can happen during any wait, so the code tests `closed`
 * after resuming and then returns without completing its operation.
 */
#include "platform/content/internal/ContentFlows.h"

#include <algorithm>
#include <coroutine>
#include <functional>

#include "platform/content/ObjectTemplate.h"
#include "platform/content/TrackedInstance.h"
#include "platform/content/internal/AssetDecoder.h"
#include "platform/content/internal/CatalogFiles.h"
#include "platform/content/internal/ContentError.h"
#include "platform/content/internal/ContentState.h"
#include "platform/content/internal/PackArchive.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/net/http/HttpClient.h"

namespace platform::content::internal {
namespace {

using engine::LogLevel;
using engine::PlatformLog;
using engine::Task;

// Resumes on the dispatcher's next turn, so no operation ends inside the call that began it.
struct NextTurn {
    engine::Loop& loop;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        loop.GetDispatcher().PostResume(handle);
    }
    void await_resume() const noexcept {}
};

// Joins with "; " between parts, so {"a", "b"} gives "a; b". The separator depends on the text so
// far, so an empty first part adds none.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

void CheckHttpUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw ContentError("'" + url + "' is not an http or https URL");
    }
}

// Time-outs and limits of one GET: packs take the download ones and the stall limit,
// catalogues and hash files the shorter catalogue ones and their smaller size.
enum class Kind { Pack, Catalog };

// The parameters are taken by value because the coroutine's frame keeps them across the wait; a
// reference to a caller's temporary could dangle by then.
Task<net::HttpResponse> SendGet(StatePtr s, std::string target, Kind kind) {
    // Tested for each request, since a flow with several fetches may get here after a shutdown
    // that happened during an earlier one.
    if (s->closed || !s->http) {
        throw ContentError("the content system was shut down");
    }
    auto request = net::HttpRequest::Get(target);
    const bool catalog = kind == Kind::Catalog;
    request.timeoutSeconds =
        catalog ? s->options.catalogTimeoutSeconds : s->options.requestTimeoutSeconds;
    request.connectTimeoutSeconds =
        catalog ? s->options.catalogConnectTimeoutSeconds : s->options.connectTimeoutSeconds;
    // Each kind sets only its own limits: a pack request keeps the default maxBodyBytes, a
    // catalogue request the default stall settings.
    if (catalog) {
        request.maxBodyBytes = s->options.maxCatalogBytes;
    } else {
        request.stallBytesPerSecond = s->options.stallBytesPerSecond;
        request.stallSeconds = s->options.stallSeconds;
    }
    engine::TaskCompletionSource<net::HttpResponse> source;
    // The task has to be taken before `source` is moved into the callback below; afterwards this
    // local no longer owns the promise.
    auto task = source.GetTask();
    // Only the callback holds the source: when the client drops the callback, the wait ends
    // with BrokenPromise instead of hanging.
    s->http->Send(std::move(request), [source = std::move(source)](net::HttpResponse response) {
        // The lambda is not mutable, so its captured source is const. The copy refers to the same
        // promise and can be completed.
        auto copy = source;
        copy.SetResult(std::move(response));
    });
    co_return co_await task;
}

// The body of a successful GET; anything else throws ContentError naming the request.
Task<std::string> FetchBody(StatePtr s, std::string url, Kind kind = Kind::Catalog) {
    // Errors name `target`, the URL really requested, while callers go on using `url` as their key
    // for the cache and the catalogue list.
    const std::string target = s->RequestUrl(url);
    net::HttpResponse response = co_await SendGet(s, target, kind);
    // This covers requests that got no complete answer. A server that answers 404 has finished
    // normally and is caught by the status test after it.
    if (response.result != net::HttpResult::Finished) {
        throw ContentError("GET " + target +
                           " failed: " + std::string(ResultName(response.result)) +
                           (response.error.empty() ? "" : " (" + response.error + ")"));
    }
    if (!response.IsSuccessStatus()) {
        throw ContentError("GET " + target + " failed: HTTP " + std::to_string(response.status));
    }
    // A member of a local is not moved implicitly on return; without std::move the whole body
    // would be copied.
    co_return std::move(response.body);
}

std::string PackLabel(const ResourceLocation& pack) {
    return "Pack '" + pack.primaryKey + "' from " + pack.internalId;
}

// Downloads, checks and stores one pack; returns its byte count.
Task<std::uint64_t> DownloadPack(StatePtr s, LocationPtr pack, std::vector<std::string> required,
                                 bool requireManifest) {
    std::string body = co_await FetchBody(s, pack->internalId, Kind::Pack);
    // The state may have closed during the download; stopping here keeps the cache from being
    // written after shutdown.
    if (s->closed) {
        throw ContentError("the content system was shut down");
    }
    // A size of 0 means that none was given, so nothing is compared. With a listed size of 3512, a
    // body of 3000 bytes is refused before it is opened as an archive.
    if (pack->size > 0 && body.size() != pack->size) {
        throw ContentError(PackLabel(*pack) + " is broken: received " +
                           std::to_string(body.size()) + " bytes, the catalogue says " +
                           std::to_string(pack->size));
    }
    try {
        // Everything up to StorePack works on the bytes in memory, so a pack that fails a check
        // never reaches the cache, where IsCached would later accept it without these checks.
        PackArchive archive = PackArchive::FromBytes(body);
        archive.VerifyAll(s->options.maxEntryBytes);
        for (const auto& file : required) {
            if (!archive.Has(file)) {
                throw ContentError("it has no file '" + file + "'");
            }
        }
        if (requireManifest) {
            const ManifestSpec manifest =
                ParseManifest(archive.Read(kManifestFileName, s->options.maxEntryBytes));
            for (const auto& entry : manifest.entries) {
                // For Scene and ObjectTemplate the target is a builder address, not a file in the
                // zip, so looking it up in the archive would reject good packs.
                if (entry.type != ResourceType::Scene &&
                    entry.type != ResourceType::ObjectTemplate && !archive.Has(entry.target)) {
                    throw ContentError("its manifest names the missing file '" + entry.target +
                                       "'");
                }
            }
        }
    } catch (const ContentError& e) {
        // Puts the pack's name and URL in front of the short reasons thrown above, such as "it has
        // no file 'gem.png'".
        throw ContentError(PackLabel(*pack) + " is broken: " + e.what());
    }
    s->cache.StorePack(pack->internalId, pack->cacheVersion, body);
    co_return body.size();
}

// The pack in the cache, downloading it unless cached; concurrent callers share one download.
// Returns the bytes downloaded (0 when it was cached).
Task<std::uint64_t> EnsurePack(StatePtr s, LocationPtr pack, bool requireManifest) {
    if (s->IsCached(*pack)) {
        co_return 0;
    }
    // The cache path is the key for sharing downloads. It lives in this frame, and the guard below
    // refers to it, so it must be declared before the guard.
    const std::string path = s->PackPath(*pack);
    auto found = s->downloads.find(path);
    ContentState::Download download;
    if (found != s->downloads.end()) {
        // A caller that joins gets the checks chosen by the caller that began the download; its
        // own `requireManifest` has no effect.
        download = found->second;
    } else {
        // The id tells this download from a later one to the same path, which the path alone
        // cannot do.
        download.id = s->nextDownloadId++;
        download.task = DownloadPack(s, pack, s->RequiredFiles(*pack), requireManifest);
        s->downloads[path] = download;
    }
    // Removes the shared entry when a waiter leaves, by return or by exception, so a failed
    // download can be tried again. Several waiters run this. Say A and B wait on download 7: A
    // leaves first and erases it, and a retry registers 8 under the same path. B then finds 8, not
    // its own 7, and leaves the entry alone.
    struct Forget {
        ContentState& state;
        const std::string& path;
        std::uint64_t id;
        ~Forget() {
            auto it = state.downloads.find(path);
            if (it != state.downloads.end() && it->second.id == id) {
                state.downloads.erase(it);
            }
        }
    } forget{*s, path, download.id};
    co_return co_await download.task;
}

using Progress = std::function<void(std::uint64_t addTotal, std::uint64_t addDownloaded)>;

// Completes the progress that EnsurePacks began. With a known size of 3512 the total was added
// there, so only the downloaded count grows here, even if another caller did the download. With
// size 0 nothing was known beforehand, so a pack of 900 bytes adds 900 to both counts.
Task<void> DownloadOne(StatePtr s, LocationPtr pack, Progress progress) {
    // A pack reached through a location's dependencies is described by that source's entries, so
    // it need not contain a manifest.
    const std::uint64_t bytes = co_await EnsurePack(s, pack, false);
    if (pack->size > 0) {
        progress(0, pack->size);
    } else {
        progress(bytes, bytes);
    }
}

// Brings every listed pack into the cache, all at once; fails with every failure's text.
Task<void> EnsurePacks(StatePtr s, std::vector<LocationPtr> packs, Progress progress) {
    std::vector<LocationPtr> missing;
    // Cached packs are left out of the totals, so progress counts only what has to be fetched. The
    // sizes are added before any download starts, so the total does not grow pack by pack.
    for (const auto& pack : packs) {
        if (!s->IsCached(*pack)) {
            missing.push_back(pack);
            progress(pack->size, 0);
        }
    }
    // The tasks are all created before the first is awaited; awaiting inside this loop would
    // download the packs one after another.
    std::vector<Task<void>> downloads;
    for (const auto& pack : missing) {
        downloads.push_back(DownloadOne(s, pack, progress));
    }
    std::vector<std::string> errors;
    for (auto& download : downloads) {
        // Catching per task lets the loop go on to wait for the rest. An exception that left the
        // loop would report only the first failure and abandon the other downloads.
        try {
            co_await download;
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    }
    if (!errors.empty()) {
        throw ContentError(Join(errors));
    }
}

// The returned function holds the operation itself, so the counters stay valid for as long as a
// download keeps a copy of it.
Progress ProgressOf(OperationPtr op) {
    return [op](std::uint64_t addTotal, std::uint64_t addDownloaded) {
        op->totalBytes += addTotal;
        op->downloadedBytes += addDownloaded;
    };
}

// Fetches a catalogue and its hash, checks it and makes it current. On failure the previous
// copy stays; with allowCachedCopy a network failure falls back to the last good copy.
Task<void> FetchCatalog(StatePtr s, std::string url, bool allowCachedCopy) {
    CheckHttpUrl(url);
    std::string hash;
    std::string hashProblem;
    // A missing or bad hash file does not stop the load: `hash` stays empty and the catalogue is
    // fetched anyway.
    try {
        hash = ParseHash(co_await FetchBody(s, HashUrl(url)));
    } catch (const ContentError& e) {
        hashProblem = e.what();
    }
    if (!hashProblem.empty()) {
        PlatformLog::Write(LogLevel::Warning, "Content: catalog '" + url +
                                                  "' has no usable hash file (" + hashProblem +
                                                  "); it cannot be checked for updates");
    }
    std::string text;
    std::string downloadProblem;
    try {
        text = co_await FetchBody(s, url);
    } catch (const ContentError& e) {
        downloadProblem = e.what();
    }
    // Returns without an error; the callers test `closed` themselves before they touch the
    // operation.
    if (s->closed) {
        co_return;
    }
    if (!downloadProblem.empty()) {
        // The cached copy is used only when no copy of this catalogue is loaded. One already in
        // use stays in place, and the caller gets the download error.
        auto cached = allowCachedCopy && !s->catalog.HasSource(url) ? s->cache.LoadCatalog(url)
                                                                    : std::nullopt;
        if (!cached) {
            throw ContentError("Catalog '" + url + "' cannot be downloaded: " + downloadProblem);
        }
        // Publishes the hash stored with the cached text, not the one just fetched. With the new
        // hash beside the old text, a later check would find them equal and miss the update.
        s->PublishCatalog(url, cached->first, cached->second);
        PlatformLog::Write(LogLevel::Warning, "Content: catalog '" + url +
                                                  "' cannot be downloaded (" + downloadProblem +
                                                  "); using the cached copy");
        co_return;
    }
    // Publishing comes before storing, so text that cannot be published never replaces the good
    // copy in the cache.
    try {
        s->PublishCatalog(url, text, hash);
    } catch (const ContentError& e) {
        PlatformLog::Write(LogLevel::Error,
                           std::string("Content: ") + e.what() + " (the previous copy is kept)");
        throw;
    }
    // The catalogue is already current here, so a failed cache write costs only the offline copy
    // and is logged, not thrown.
    try {
        s->cache.StoreCatalog(url, text, hash);
    } catch (const ContentError& e) {
        PlatformLog::Write(LogLevel::Warning,
                           std::string("Content: catalog copy not cached: ") + e.what());
    }
}

// The body of a GET, or the reason it failed.
struct Fetched {
    std::string body;
    std::string problem;
};

// Turns every std::exception into text, so StartCatalog can await its two fetches in turn without
// an error in the first skipping the second.
Task<Fetched> TryFetch(StatePtr s, std::string url) {
    Fetched fetched;
    try {
        fetched.body = co_await FetchBody(s, std::move(url));
    } catch (const std::exception& e) {
        fetched.problem = e.what();
    }
    co_return fetched;
}

// A remote catalogue at start: the download when it is usable, else the copy loaded before,
// else the cached copy, else none; one warning names the URL and the reason. Never throws for
// the catalogue itself. Hash file and catalogue are fetched together, so an unresponsive host
// costs one time-out.
Task<void> StartCatalog(StatePtr s, std::string url) {
    // Carries the outcome through the stages: while it is empty the download is still usable, and
    // once it is set the code goes on to the fallbacks at the end.
    std::string problem;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        problem = "it is not an http or https URL";
    }
    Fetched hashFile;
    Fetched catalogFile;
    if (problem.empty()) {
        // Both tasks are created before either is awaited, so the two requests overlap.
        Task<Fetched> hashTask = TryFetch(s, HashUrl(url));
        Task<Fetched> catalogTask = TryFetch(s, url);
        hashFile = co_await hashTask;
        catalogFile = co_await catalogTask;
        if (s->closed) {
            co_return;
        }
        // Only the catalogue's own failure counts here. A hash problem is kept aside and costs no
        // more than a warning.
        problem = catalogFile.problem;
    }
    if (problem.empty()) {
        std::string hash;
        std::string hashProblem = hashFile.problem;
        if (hashProblem.empty()) {
            try {
                hash = ParseHash(hashFile.body);
            } catch (const ContentError& e) {
                hashProblem = e.what();
            }
        }
        try {
            s->PublishCatalog(url, catalogFile.body, hash);
        } catch (const ContentError& e) {
            problem = e.what();
        }
        // The hash warning waits until the catalogue is published. If publishing fails, the
        // fallback warning below is the only one written.
        if (problem.empty()) {
            if (!hashProblem.empty()) {
                PlatformLog::Write(LogLevel::Warning,
                                   "Content: catalog '" + url + "' has no usable hash file (" +
                                       hashProblem + "); it cannot be checked for updates");
            }
            try {
                s->cache.StoreCatalog(url, catalogFile.body, hash);
            } catch (const ContentError& e) {
                PlatformLog::Write(LogLevel::Warning,
                                   std::string("Content: catalog copy not cached: ") + e.what());
            }
            co_return;
        }
    }
    std::string fallback = "the compiled-in content and the cached packs only";
    // Applies when start-up runs again: the copy from the earlier run stays current and is marked
    // stale, and ChangedCatalogs passes over stale ones. The `||` keeps marks already set on other
    // catalogues.
    if (s->catalog.HasSource(url)) {
        for (auto& remote : s->remotes) {
            remote.stale = remote.stale || remote.url == url;
        }
        fallback = "the copy loaded before";
    } else if (auto cached = s->cache.LoadCatalog(url)) {
        try {
            s->PublishCatalog(url, cached->first, cached->second, true);
            fallback = "the cached copy";
        } catch (const ContentError& e) {
            // Both reasons go into the one warning; the start goes on without this catalogue.
            problem += "; the cached copy is unusable too: " + std::string(e.what());
        }
    }
    PlatformLog::Write(LogLevel::Warning, "Content: catalog '" + url + "' cannot be used (" +
                                              problem + "); starting from " + fallback);
}

// The catalogues whose hash file differs from the hash they were loaded with.
Task<std::vector<std::string>> ChangedCatalogs(StatePtr s) {
    std::vector<std::string> changed;
    // A copy, because the list may change while a fetch is awaited, and that could invalidate the
    // loop's iterators.
    const auto remotes = s->remotes;
    for (const auto& remote : remotes) {
        if (remote.stale) {
            continue;
        }
        std::string hash;
        // One failed check ends the whole check; changes found in earlier rounds are not returned.
        try {
            hash = ParseHash(co_await FetchBody(s, HashUrl(remote.url)));
        } catch (const ContentError& e) {
            throw ContentError("Checking catalog '" + remote.url +
                               "' for updates failed: " + e.what());
        }
        // Any difference counts as a change. Hashes have no order, so a server going back to an
        // older catalogue is reported as well.
        if (hash != remote.hash) {
            changed.push_back(remote.url);
        }
    }
    co_return changed;
}

std::string ErrorText(const std::exception& e) {
    return e.what();
}

}  // namespace

Task<void> RunInitialize(StatePtr s, OperationPtr op) {
    co_await NextTurn{s->loop};
    if (s->closed) {
        co_return;
    }
    s->RefreshLocalContent();
    // Copied so that the loop below does not depend on the options staying the same across its
    // waits.
    const auto urls = s->options.remoteCatalogUrls;
    // Drops catalogues that the options no longer list. It walks a copy because RemoveCatalog
    // changes the list.
    for (const auto& remote : std::vector(s->remotes)) {
        if (std::find(urls.begin(), urls.end(), remote.url) == urls.end()) {
            s->RemoveCatalog(remote.url);
        }
    }
    for (const auto& url : urls) {
        // Catalogues are loaded one at a time in the order of the options. StartCatalog deals with
        // an unusable one itself, so initialisation still succeeds without it.
        co_await StartCatalog(s, url);
        if (s->closed) {
            co_return;
        }
    }
    op->Succeed();
}

Task<void> RunCatalogLoad(StatePtr s, OperationPtr op, std::string url) {
    co_await NextTurn{s->loop};
    std::string error;
    try {
        // An explicit load may fall back to the cached copy; RunCatalogUpdate passes false
        // instead.
        co_await FetchCatalog(s, url, true);
    } catch (const std::exception& e) {
        error = ErrorText(e);
    }
    // Tested before the outcome is looked at, so neither success nor failure is reported after
    // shutdown.
    if (s->closed) {
        co_return;
    }
    if (error.empty()) {
        op->catalogIds = {url};
        op->Succeed();
    } else {
        op->Fail(error);
    }
}

Task<void> RunCatalogCheck(StatePtr s, OperationPtr op) {
    co_await NextTurn{s->loop};
    std::string error;
    std::vector<std::string> changed;
    try {
        changed = co_await ChangedCatalogs(s);
    } catch (const std::exception& e) {
        error = ErrorText(e);
    }
    if (s->closed) {
        co_return;
    }
    if (error.empty()) {
        // An empty list is a success too: it means that no catalogue has changed.
        op->catalogIds = std::move(changed);
        op->Succeed();
    } else {
        op->Fail(error);
    }
}

Task<void> RunCatalogUpdate(StatePtr s, OperationPtr op, std::vector<std::string> ids) {
    co_await NextTurn{s->loop};
    std::vector<std::string> errors;
    // No ids means every changed catalogue. If that check fails, `ids` stays empty, the loop does
    // nothing and the operation fails with the check's error.
    if (ids.empty()) {
        try {
            ids = co_await ChangedCatalogs(s);
        } catch (const std::exception& e) {
            errors.push_back(ErrorText(e));
        }
    }
    std::vector<std::string> updated;
    for (const auto& id : ids) {
        if (s->closed) {
            co_return;
        }
        // Looked up anew for each id, since the list may have changed during the previous fetch.
        const bool known = std::any_of(s->remotes.begin(), s->remotes.end(),
                                       [&](const auto& remote) { return remote.url == id; });
        if (!known) {
            errors.push_back("no catalog '" + id + "' is loaded");
            continue;
        }
        try {
            // No cached copy is accepted here: an update that cannot download must fail, and the
            // loaded catalogue stays current.
            co_await FetchCatalog(s, id, false);
            updated.push_back(id);
        } catch (const std::exception& e) {
            errors.push_back(ErrorText(e));
        }
    }
    if (s->closed) {
        co_return;
    }
    // Set before the outcome, so a partly failed update still tells what it did. For ids a and b
    // where b fails, the operation fails with b's error and catalogIds holds a.
    op->catalogIds = std::move(updated);
    if (errors.empty()) {
        op->Succeed();
    } else {
        op->Fail(Join(errors));
    }
}

Task<void> RunDownload(StatePtr s, OperationPtr op, std::vector<LocationPtr> packs) {
    co_await NextTurn{s->loop};
    std::string error;
    try {
        Progress progress = ProgressOf(op);
        co_await EnsurePacks(s, std::move(packs), progress);
    } catch (const std::exception& e) {
        error = ErrorText(e);
    }
    if (s->closed) {
        co_return;
    }
    if (error.empty()) {
        op->Succeed();
    } else {
        op->Fail(error);
    }
}

// Loads one asset for a record that several operations may share. The result goes into the record,
// and setting `ready` wakes the AwaitRecord coroutines, each of which completes its own operation.
Task<void> LoadRecord(StatePtr s, std::shared_ptr<AssetRecord> record, LocationPtr location,
                      ResourceType requested) {
    co_await NextTurn{s->loop};
    std::string error;
    try {
        if (s->closed) {
            co_return;
        }
        std::vector<LocationPtr> packs;
        for (const auto& dependency : location->dependencies) {
            if (dependency->resourceType == ResourceType::Pack) {
                packs.push_back(dependency);
            }
        }
        // Named, not written inside the co_await: GCC 12 destroys a lambda temporary of a
        // co_await operand twice.
        Progress progress = [record](std::uint64_t addTotal, std::uint64_t addDone) {
            // Bytes are reported to each operation still alive. The weak pointers keep a waiting
            // record from holding on to operations that are already gone.
            for (const auto& weak : record->ops) {
                if (auto op = weak.lock()) {
                    op->totalBytes += addTotal;
                    op->downloadedBytes += addDone;
                }
            }
        };
        co_await EnsurePacks(s, packs, progress);
        // The record may have been discarded because its pack was unloaded during the wait;
        // nothing is decoded for it then.
        if (s->closed || record->discarded) {
            co_return;
        }
        if (!packs.empty()) {
            // All the packs must be present, but the asset's own file is read from the first one.
            PackArchive archive = PackArchive::FromFile(s->PackPath(*packs.front()));
            const auto limit = s->options.maxEntryBytes;
            record->asset = DecodeAsset(requested, *location, [&](const std::string& file) {
                return archive.Read(file, limit);
            });
        } else {
            record->asset = DecodeAsset(requested, *location, [&](const std::string& file) {
                return s->ReadLocalFile(file);
            });
        }
        // Reached only when decoding did not throw. This flag, not the error text, tells the code
        // below and AwaitRecord whether the asset is usable.
        record->loaded = true;
    } catch (const std::exception& e) {
        error = location->Describe() + " cannot be loaded: " + e.what();
    }
    // Needed a second time because the catch above also leads here, possibly after shutdown or a
    // discard.
    if (s->closed || record->discarded) {
        co_return;
    }
    if (!record->loaded) {
        record->error = std::move(error);
        PlatformLog::Write(LogLevel::Error, "Content: " + record->error);
        for (const auto& weak : record->ops) {
            // The failed record is about to be erased, so its operations stop counting as holders
            // of a reference to it.
            if (auto op = weak.lock()) {
                op->holdsReference = false;
            }
        }
        record->ops.clear();
        // Erased before the waiters wake, so one that loads again at once does not find the failed
        // record.
        s->EraseRecord(record);
    } else if (record->refCount <= 0) {
        s->EraseRecord(record);
    }
    // Comes last: waiters read `loaded`, `error` and `asset` as soon as they resume, so these must
    // be final.
    record->ready.TrySetResult();
}

Task<void> AwaitRecord(StatePtr s, OperationPtr op, std::shared_ptr<AssetRecord> record) {
    co_await NextTurn{s->loop};
    try {
        co_await record->ready.GetTask();
    } catch (const engine::BrokenPromise&) {
        co_return;
    }
    if (s->closed || op->done) {
        co_return;
    }
    // Must be tested before holdsReference: a failed load clears that flag too, and the other
    // order would report an unloaded pack instead of the real error.
    if (!record->loaded) {
        op->Fail(record->discarded ? "its pack was unloaded" : record->error);
    } else if (!op->valid || !op->holdsReference) {
        op->Fail(op->valid ? "its pack was unloaded" : "released before it completed");
    } else {
        op->asset = record->asset;
        op->Succeed();
    }
}

Task<void> RunInstantiate(StatePtr s, OperationPtr op, LocationPtr location,
                          engine::Ref<engine::Object> parent, bool hadParent,
                          bool worldPositionStays) {
    co_await NextTurn{s->loop};
    if (s->closed) {
        co_return;
    }
    // The template is loaded as an operation of its own. Keeping it in `op` holds the template's
    // reference for as long as the instance needs it.
    auto load = s->StartLoad(location, ResourceType::ObjectTemplate, true);
    op->templateLoad = load;
    try {
        co_await load->completion.GetTask();
    } catch (const engine::BrokenPromise&) {
        co_return;
    }
    if (s->closed) {
        co_return;
    }
    // Moving the pointer out leaves `op->templateLoad` empty, so a second call, or a release
    // elsewhere, does not give the same load back twice.
    auto giveBack = [&] {
        if (auto held = std::move(op->templateLoad)) {
            s->Release(held, false);
        }
    };
    // The handle was released during the load. Checked before anything is built, so no object
    // appears that nobody holds.
    if (!op->valid) {
        giveBack();
        op->Fail("released before it completed");
        co_return;
    }
    if (load->status != OperationStatus::Succeeded) {
        giveBack();
        op->Fail(load->error);
        co_return;
    }
    // An empty `parent` has two meanings, which `hadParent` separates: none was asked for, or the
    // one given was destroyed during the load. Only the second is a failure.
    if (hadParent && !parent) {
        giveBack();
        op->Fail("the parent was destroyed before " + location->Describe() +
                 " could be instantiated");
        co_return;
    }
    // The cast relies on the load having been requested as ObjectTemplate above.
    const auto& templ = static_cast<const ObjectTemplate&>(*load->asset);
    try {
        engine::Object& root =
            engine::Instantiate(templ.Builder(), templ.Name(), parent.Get(), worldPositionStays);
        // Puts a handle to this operation on the new root, which links the object to the operation
        // that made it.
        root.AddComponent<TrackedInstance>(s, ContentState::MakeHandle(op));
        op->instance = root;
    } catch (const std::exception& e) {
        giveBack();
        op->Fail("instantiating " + location->Describe() + " failed: " + e.what());
        co_return;
    }
    // The template load is not given back on success; it stays in `op->templateLoad`.
    op->Succeed();
}

Task<void> RunSceneLoad(StatePtr s, OperationPtr op, LocationPtr location, std::string name,
                        engine::LoadSceneMode mode, bool activateOnLoad) {
    co_await NextTurn{s->loop};
    std::string error;
    engine::Scene* scene = nullptr;
    try {
        if (!location) {
            throw ContentError("no location was given");
        }
        if (location->resourceType != ResourceType::Scene) {
            throw ContentError(location->Describe() + " is not a scene");
        }
        std::vector<LocationPtr> packs = s->PacksOf({location});
        Progress progress = ProgressOf(op);
        co_await EnsurePacks(s, packs, progress);
        if (s->closed) {
            co_return;
        }
        // A scene's internalId is the name of its builder. Testing it here gives a clear error
        // before the scene system is asked to load.
        if (!engine::SceneRegistry::Has(location->internalId)) {
            throw ContentError("no scene builder is registered as '" + location->internalId + "'");
        }
        auto sceneOperation =
            s->loop.Scenes().Load(location->internalId, name, mode, activateOnLoad);
        // A failed load completes with a null scene, and the reason is then read from the
        // operation.
        scene = co_await sceneOperation->Completion();
        if (!scene) {
            throw ContentError("loading " + location->Describe() +
                               " failed: " + sceneOperation->Error());
        }
    } catch (const std::exception& e) {
        error = ErrorText(e);
    }
    if (s->closed) {
        co_return;
    }
    if (!error.empty()) {
        op->Fail(error);
        co_return;
    }
    op->scene = scene;
    // The handle was released during the load. The scene exists by now and nobody could unload it
    // through the handle, so it is unloaded here.
    if (!op->valid) {
        s->loop.Scenes().Unload(*scene);
        op->Fail("released before it completed");
        co_return;
    }
    op->Succeed();
}

Task<void> RunSceneActivate(StatePtr s, OperationPtr op, OperationPtr sceneLoad) {
    co_await NextTurn{s->loop};
    // Gives null for a missing or released handle, for an operation that is not a scene load, and
    // for a scene already gone, so one test below covers them all.
    engine::Scene* scene =
        sceneLoad && sceneLoad->valid && sceneLoad->kind == OperationKind::SceneLoad
            ? sceneLoad->scene.Get()
            : nullptr;
    if (!scene || !scene->AwaitsActivation()) {
        op->Fail("the handle names no scene waiting for activation");
        co_return;
    }
    auto activation = s->loop.Scenes().Activate(*scene);
    try {
        co_await activation->Completion();
    } catch (const engine::BrokenPromise&) {
        co_return;
    }
    if (s->closed) {
        co_return;
    }
    if (activation->Status() != engine::AsyncStatus::Succeeded) {
        op->Fail("activating the scene failed: " + activation->Error());
        co_return;
    }
    op->scene = activation->GetScene();
    op->Succeed();
}

Task<void> RunSceneUnload(StatePtr s, OperationPtr op, OperationPtr sceneLoad, bool releaseHandle) {
    co_await NextTurn{s->loop};
    // Read after the wait above, so a scene destroyed in the meantime shows up as null.
    engine::Scene* scene = sceneLoad ? sceneLoad->scene.Get() : nullptr;
    if (!sceneLoad || !sceneLoad->valid || sceneLoad->kind != OperationKind::SceneLoad || !scene) {
        op->Fail("the handle names no loaded scene");
        co_return;
    }
    auto unload = s->loop.Scenes().Unload(*scene);
    try {
        co_await unload->Completion();
    } catch (const engine::BrokenPromise&) {
        co_return;
    }
    if (s->closed) {
        co_return;
    }
    if (unload->Status() != engine::AsyncStatus::Succeeded) {
        op->Fail("unloading the scene failed: " + unload->Error());
        co_return;
    }
    // Done only after a successful unload; when it fails, the caller's handle stays valid and can
    // be used to try again.
    if (releaseHandle) {
        // The scene is gone already; releasing only ends the handle.
        sceneLoad->valid = false;
    }
    op->Succeed();
}

Task<void> RunPackLoad(StatePtr s, OperationPtr op, std::string url, std::uint32_t version) {
    co_await NextTurn{s->loop};
    const std::string versionText = std::to_string(version);
    // Requests for one URL and version share a single ContentPack. If version 3 is loaded and 4 is
    // asked for, the operation fails until 3 is unloaded.
    auto takeLoaded = [&](ContentPack& loaded) {
        if (loaded.Version() != version) {
            op->Fail("Pack " + url + " is loaded with version " + std::to_string(loaded.Version()) +
                     "; unload it before loading version " + versionText);
            return;
        }
        op->pack = loaded;
        op->Succeed();
    };
    std::string error;
    try {
        CheckHttpUrl(url);
        if (ContentPack* loaded = s->FindPack(url)) {
            takeLoaded(*loaded);
            co_return;
        }
        auto location = std::make_shared<ResourceLocation>();
        // Cuts the query and fragment, then takes the last segment: "packs/journey.zip?x=1" gives
        // "journey.zip". LastSegment returns a view into the temporary from substr, so the string
        // must be made in this same statement.
        location->primaryKey = std::string(LastSegment(url.substr(0, url.find_first_of("?#"))));
        location->resourceType = ResourceType::Pack;
        location->internalId = url;
        location->cacheVersion = versionText;
        // The prefix keeps the pack's source apart from catalogue sources, which are looked up by
        // their plain URL.
        location->sourceId = "pack:" + url;
        // Asked before EnsurePack, after which the pack is cached either way; only the log line
        // uses it.
        const bool cached = s->IsCached(*location);
        const std::uint64_t bytes = co_await EnsurePack(s, location, true);
        if (s->closed) {
            co_return;
        }
        op->totalBytes = op->downloadedBytes = bytes;
        // Another load of this URL may have finished during the wait; without this second look the
        // pack would be registered twice. No wait follows before the pack is added to the list, so
        // the answer holds until then.
        if (ContentPack* loaded = s->FindPack(url)) {
            takeLoaded(*loaded);
            co_return;
        }
        ManifestSpec manifest;
        try {
            PackArchive archive = PackArchive::FromFile(s->PackPath(*location));
            // Checked here even though DownloadPack can do it: the pack may have come from the
            // cache, or from a shared download begun without requiring a manifest.
            manifest = ParseManifest(archive.Read(kManifestFileName, s->options.maxEntryBytes));
            for (const auto& entry : manifest.entries) {
                if (entry.type != ResourceType::Scene &&
                    entry.type != ResourceType::ObjectTemplate && !archive.Has(entry.target)) {
                    throw ContentError("its manifest names the missing file '" + entry.target +
                                       "'");
                }
            }
        } catch (const ContentError& e) {
            // Removing it makes the next load download the pack again instead of meeting the same
            // broken file.
            s->cache.RemovePack(url);
            throw ContentError("Pack " + url +
                               " in the cache was broken and is removed: " + e.what());
        }
        // The manifest's name replaces the one taken from the URL. This is done before
        // PackLocations and the ContentPack use the location.
        if (!manifest.name.empty()) {
            location->primaryKey = manifest.name;
        }
        auto locations = PackLocations(manifest.entries, location, location->sourceId);
        auto pack =
            std::make_unique<ContentPack>(location->primaryKey, url, version, location, locations);
        // The list is moved only now because the ContentPack above still needed it.
        s->catalog.SetSource(location->sourceId, std::move(locations));
        // Must come before the unique_ptr is moved into the list. The pack itself stays at the
        // same address, so the reference taken here remains good.
        op->pack = *pack;
        s->packs.push_back(std::move(pack));
        PlatformLog::Write(LogLevel::Log, "Content: loaded pack '" + location->primaryKey +
                                              "' (version " + versionText + ") from " +
                                              (cached ? "the cache" : url));
    } catch (const std::exception& e) {
        error = ErrorText(e);
    }
    if (s->closed || op->done) {
        co_return;
    }
    if (error.empty()) {
        op->Succeed();
    } else {
        PlatformLog::Write(LogLevel::Error, "Content: " + error);
        op->Fail(error);
    }
}

}  // namespace platform::content::internal
