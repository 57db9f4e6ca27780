/*
 * Keeps clubs' public data in one process-wide state and answers callers once their whole id set
 * is known. Load and Update first register the callback, then either fire it from the cache or
 * start a request; LoadClubDataAsync stores the answer, raises ClubDataChanged and fires the sets
 * that have become complete. The cached, loading and waiting parts of the state must change
 * together in that order.
 */
#include "features/social/clubs/ClubDataCache.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/Log.h"
#include "foundation/WaitingSets.h"

namespace features::social::Clubs {

namespace {

using foundation::Log;

struct State {
    ClubDataCache::ClubMap cached;
    ClubDataCache::IdSet loading;
    // In registration order; equal sets share one entry.
    foundation::WaitingSets<std::string, ClubDataCache::Callback> waiting;
    // Bumped by ResetForTesting so that loads in flight leave the fresh state alone.
    std::uint64_t generation = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool ClubDataCache::TryGet(const std::string& clubId, ClubPtr& data) {
    const auto it = S().cached.find(clubId);
    // A null pointer alone does not tell a cached unknown club from an id that was not asked for;
    // the return value does.
    data = it == S().cached.end() ? nullptr : it->second;
    return it != S().cached.end();
}

void ClubDataCache::Load(IdSet clubIds, Callback onCached) {
    clubIds.erase(std::string());
    // Registering comes first so that a fully cached set is found by FireWaitingCallbacks below;
    // the callback can therefore run before Load returns.
    Register(clubIds, std::move(onCached));
    IdSet missing;
    for (const auto& id : clubIds) {
        // The test is for the key, not the value: an id cached as null is not asked for again.
        if (!S().cached.contains(id)) {
            missing.insert(id);
        }
    }
    if (missing.empty()) {
        FireWaitingCallbacks();
        return;
    }
    LoadClubDataAsync(std::move(missing)).Forget(LogChannelName);
}

void ClubDataCache::Update(IdSet clubIds, Callback onCached) {
    clubIds.erase(std::string());
    Register(clubIds, std::move(onCached));
    if (clubIds.empty()) {
        FireWaitingCallbacks();
        return;
    }
    LoadClubDataAsync(std::move(clubIds)).Forget(LogChannelName);
}

void ClubDataCache::AddOrReplace(const std::string& clubId, ClubPtr data) {
    if (clubId.empty()) {
        return;
    }
    S().cached.insert_or_assign(clubId, std::move(data));
    ClubDataChanged.Raise({clubId});
}

const ClubDataCache::ClubMap& ClubDataCache::CachedClubs() {
    return S().cached;
}

const ClubDataCache::IdSet& ClubDataCache::LoadingIDs() {
    return S().loading;
}

std::size_t ClubDataCache::WaitingSetCount() {
    return S().waiting.Size();
}

void ClubDataCache::ResetForTesting() {
    auto& s = S();
    s.cached.clear();
    s.loading.clear();
    s.waiting.Clear();
    ++s.generation;
}

void ClubDataCache::Register(const IdSet& clubIds, Callback onCached) {
    S().waiting.Register(clubIds, std::move(onCached));
}

// The set is taken by value, so the coroutine owns it.
platform::engine::Task<void> ClubDataCache::LoadClubDataAsync(IdSet ids) {
    std::vector<std::string> requested;
    for (const auto& id : ids) {
        if (!S().loading.contains(id)) {
            requested.push_back(id);
        }
    }
    if (requested.empty()) {
        co_return;  // the loads in flight fire the waiting callbacks
    }
    // Marked before the first suspension, so a call made while the request runs does not ask for
    // these ids again.
    S().loading.insert(requested.begin(), requested.end());
    const std::uint64_t generation = S().generation;

    std::shared_ptr<PublicGetResponseData> response;
    // An exception leaves the response null and so ends in the same failure branch as an empty
    // answer.
    try {
        response = co_await std::make_shared<PublicGetRequest>(requested)->RequestAsync();
    } catch (const std::exception& e) {
        Log::Breadcrumb(std::string("Club data request not made: ") + e.what());
    }
    // After a reset the loading set belongs to the new state, so not even this load's own ids may
    // be erased from it.
    if (generation != S().generation) {
        co_return;
    }
    if (!response) {
        Log::Error("GetClubDataRequest() failed (" + std::to_string(requested.size()) + " clubs).",
                   LogChannelName);
    } else {
        // Goes over the requested ids, not the answer: if c1 and c2 were asked for and only c1
        // came back, c2 is stored as null and a set of both can complete.
        for (const auto& id : requested) {
            ClubPtr data;
            if (response->Data) {
                const auto found =
                    std::find_if(response->Data->begin(), response->Data->end(),
                                 [&](const auto& entry) { return entry.ClubId == id; });
                if (found != response->Data->end()) {
                    data = std::make_shared<PublicGetResponse::PublicClubData>(*found);
                }
            }
            S().cached.insert_or_assign(id, std::move(data));
        }
    }
    // The ids stay marked as loading until handlers and callbacks have run, so an Update made from
    // one of them sends no second request for these ids.
    ClubDataChanged.Raise(requested);
    FireWaitingCallbacks();
    for (const auto& id : requested) {
        S().loading.erase(id);
    }
}

void ClubDataCache::FireWaitingCallbacks() {
    // The finished sets are held in a local, so a callback may register new sets while this loop
    // runs.
    const auto complete =
        S().waiting.TakeComplete([](const std::string& id) { return S().cached.contains(id); });
    for (const auto& [ids, callbacks] : complete) {
        ClubMap clubs;
        for (const auto& id : ids) {
            clubs.emplace(id, S().cached.at(id));
        }
        for (const auto& callback : callbacks) {
            if (callback) {
                callback(clubs);
            }
        }
    }
}

}  // namespace features::social::Clubs
