#pragma once
// AvatarDataCache: the one store of other players' avatar data (picture, name, league,
// cosmetics) for the whole process. Lists of players (club members, leaderboards, opponents,
// chat) ask it for sets of user ids; it loads what it lacks from the backend in one request
// per call, never asks for an id already being loaded, and calls each requester back once
// every id of its set is known.
//
//   AvatarDataCache::Load({"u1", "u2"}, [](const AvatarDataCache::AvatarMap& avatars) {
//       for (auto& [id, data] : avatars) Show(id, data);    // data null: unknown player
//   });
//   auto s = AvatarDataCache::AvatarDataChanged.SubscribeScoped(
//       [](const std::vector<std::string>& ids) { Redraw(ids); });
//
// Behaviour:
// - Entries are replaced but never dropped; the cache outlives reloads of the app.
// - An id the backend does not know is cached as null, so sets containing it complete.
// - Requesters of equal sets share one registration and are called back together; a set
//   that is not complete yet waits for a later load (also after a failed request, which
//   writes "GetAvatarDataRequest() failed (<n> users)." and caches nothing).
// - The empty id stands for "no id": it is dropped from every requested set.
// - A relative avatar URL (one without "http") is completed with the web host (a "/" put in
//   front when it has none).
// - Listeners and callbacks that throw are caught: a breadcrumb and the trace "Avatar loading
//   error"; the next callback still runs.
//
// Rules: main thread only. Loads need the live ApiManager; their answers resume on the main
// thread.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Avatar.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data {

class AvatarDataCache {
public:
    using AvatarPtr = std::shared_ptr<Avatar::AvatarData>;
    using IdSet = std::set<std::string>;
    // Exactly the ids of a requested set, each with its entry (null for unknown players).
    using AvatarMap = std::map<std::string, AvatarPtr>;
    using Callback = std::function<void(const AvatarMap&)>;

    // True with the entry (which may be null) when the id is cached; false and null otherwise.
    static bool TryGet(const std::string& userId, AvatarPtr& avatarData);
    // Loads the ids of the set not cached yet; onCached (may be empty) once the whole set is.
    static void Load(IdSet userIDs, Callback onCached);
    // As Load, but requests every id of the set again, cached or not.
    static void Update(IdSet userIDs, Callback onCached);
    // Stores data a feature brings for an id and raises AvatarDataChanged with it.
    static void AddOrReplace(const std::string& id, AvatarPtr data);

    static inline platform::engine::Event<const std::vector<std::string>&> AvatarDataChanged;

    // --- State, for inspection
    static const std::map<std::string, AvatarPtr>& CachedAvatars();
    static const IdSet& LoadingIDs();
    static std::size_t WaitingSetCount();

    // The web host that completes relative avatar URLs; empty: the running build
    // configuration's WebCdn.
    static void SetWebCdnProvider(std::function<std::string()> provider);

    // Back to the state at process start (tests only): loads in flight are forgotten.
    static void ResetForTesting();

private:
    static void Register(const IdSet& userIDs, Callback onCached);
    static platform::engine::Task<void> LoadAvatarDataAsync(IdSet ids);
    static void AddOrReplaceInternal(const std::string& id, AvatarPtr data);
    static void RaiseChanged(const std::vector<std::string>& ids);
    static void FireWaitingCallbacks();
};

}  // namespace core::data
