#pragma once
// ClubDataCache: other clubs' public data (name, logo, member counts) by club id, for the whole
// process (namespace features::social::Clubs). It loads what it lacks in one
// "clubs/clubs/public/get" per call, never asks for an id already on its way, and calls each
// requester back once every id of its set is known.
//
//   ClubDataCache::Load({"c1", "c2"}, [view = Ref(this)](const ClubDataCache::ClubMap& clubs) {
//       if (view) view->Show(clubs);                  // a null entry: the backend knows none
//   });
//
// Behaviour:
// - Entries are replaced but never dropped; the cache outlives reloads of the app. A request
//   cut by a reload resumes without an answer and counts as failed.
// - An id the backend does not return is cached as null, so sets containing it complete.
// - Equal sets share one registration, whatever their order, and are called back together.
//   A failed request ("GetClubDataRequest() failed (<n> clubs).") caches nothing; its sets
//   wait for a later load.
// - The empty id stands for "no id": it is dropped from every requested set.
//
// Rules: main thread only. Loads need the live ApiManager.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace features::social::Clubs {

class ClubDataCache {
public:
    using ClubPtr = std::shared_ptr<PublicGetResponse::PublicClubData>;
    using IdSet = std::set<std::string>;
    using ClubMap = std::map<std::string, ClubPtr>;
    using Callback = std::function<void(const ClubMap&)>;

    // True with the entry (which may be null) when the id is cached; false and null otherwise.
    static bool TryGet(const std::string& clubId, ClubPtr& data);
    static void Load(IdSet clubIds, Callback onCached);
    // As Load, but asks again for every id of the set that is not on its way.
    static void Update(IdSet clubIds, Callback onCached);
    static void AddOrReplace(const std::string& clubId, ClubPtr data);

    static inline platform::engine::Event<const std::vector<std::string>&> ClubDataChanged;

    // --- State, for inspection
    static const ClubMap& CachedClubs();
    static const IdSet& LoadingIDs();
    static std::size_t WaitingSetCount();

    // Back to the state at process start (tests only): loads in flight are forgotten.
    static void ResetForTesting();

private:
    static void Register(const IdSet& clubIds, Callback onCached);
    static platform::engine::Task<void> LoadClubDataAsync(IdSet ids);
    static void FireWaitingCallbacks();
};

}  // namespace features::social::Clubs
