/*
 * Fetches avatar data from the backend, stores it by user id and tells requesters when their whole
 * set is there. Load and Update register the set first and then pass ids to LoadAvatarDataAsync,
 * which claims those not in flight, awaits one request, stores the answer, raises
 * AvatarDataChanged and fires the completed sets. All of them work on one process-wide State
 * without locking, so the order of steps around the await is what keeps it consistent.
 */
#include "core/data/AvatarDataCache.h"

#include <cstdint>
#include <exception>

#include "core/config/Config.h"
#include "core/network/requests/user/GetAvatarDataRequest.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/WaitingSets.h"

namespace core::data {
namespace {

using foundation::Log;

struct State {
    std::map<std::string, AvatarDataCache::AvatarPtr> cached;
    // Ids claimed by a request in flight; an id left here would not be requested again.
    AvatarDataCache::IdSet loading;
    // In registration order; equal sets share one entry.
    foundation::WaitingSets<std::string, AvatarDataCache::Callback> waiting;
    std::function<std::string()> webCdn;
    // Bumped by ResetForTesting so that loads in flight leave the fresh state alone.
    std::uint64_t generation = 0;
};

State& S() {
    static State state;
    return state;
}

// Asked anew for each relative URL, so a provider set later applies to the entries stored after
// it.
std::string WebCdn() {
    if (S().webCdn) {
        return S().webCdn();
    }
    const auto* config = Configuration::Config::Running();
    return config ? config->WebCdn() : std::string();
}

AvatarDataCache::AvatarPtr FromDetails(const network::GetAvatarDataResponse::UserDetails& d) {
    auto data = std::make_shared<Avatar::AvatarData>();
    data->Id = d.ID;
    data->Name = d.Name;
    data->Cosmetics = d.Cosmetics;
    data->League = d.League;
    data->AvatarUrl = d.AvatarUrl;
    return data;
}

}  // namespace

bool AvatarDataCache::TryGet(const std::string& userId, AvatarPtr& avatarData) {
    auto it = S().cached.find(userId);
    if (it == S().cached.end()) {
        avatarData = nullptr;
        return false;
    }
    avatarData = it->second;
    return true;
}

void AvatarDataCache::Load(IdSet userIDs, Callback onCached) {
    userIDs.erase(std::string());
    // Registered before anything is fired or loaded, since FireWaitingCallbacks finds only
    // registered sets. When all ids are cached, onCached therefore runs before Load returns.
    Register(userIDs, std::move(onCached));
    IdSet missing;
    for (const auto& id : userIDs) {
        if (!S().cached.contains(id)) {
            missing.insert(id);
        }
    }
    if (missing.empty()) {
        FireWaitingCallbacks();
        return;
    }
    LoadAvatarDataAsync(std::move(missing)).Forget(foundation::LogChannel::Mapi);
}

void AvatarDataCache::Update(IdSet userIDs, Callback onCached) {
    userIDs.erase(std::string());
    Register(userIDs, std::move(onCached));
    // With no id left there is no request whose end could fire this set, so it is fired here.
    if (userIDs.empty()) {
        FireWaitingCallbacks();
        return;
    }
    LoadAvatarDataAsync(std::move(userIDs)).Forget(foundation::LogChannel::Mapi);
}

void AvatarDataCache::AddOrReplace(const std::string& id, AvatarPtr data) {
    AddOrReplaceInternal(id, std::move(data));
    if (!id.empty()) {
        RaiseChanged({id});
    }
}

const std::map<std::string, AvatarDataCache::AvatarPtr>& AvatarDataCache::CachedAvatars() {
    return S().cached;
}

const AvatarDataCache::IdSet& AvatarDataCache::LoadingIDs() {
    return S().loading;
}

std::size_t AvatarDataCache::WaitingSetCount() {
    return S().waiting.Size();
}

void AvatarDataCache::SetWebCdnProvider(std::function<std::string()> provider) {
    S().webCdn = std::move(provider);
}

void AvatarDataCache::ResetForTesting() {
    auto& s = S();
    s.cached.clear();
    s.loading.clear();
    s.waiting.Clear();
    s.webCdn = nullptr;
    ++s.generation;
}

void AvatarDataCache::Register(const IdSet& userIDs, Callback onCached) {
    S().waiting.Register(userIDs, std::move(onCached));
}

platform::engine::Task<void> AvatarDataCache::LoadAvatarDataAsync(IdSet ids) {
    std::vector<std::string> requested;
    for (const auto& id : ids) {
        // An id in flight is left to the request that claimed it. If "a" is loading and {"a", "b"}
        // is asked for, only "b" is requested, and the set fires once both are cached.
        if (!id.empty() && !S().loading.contains(id)) {
            requested.push_back(id);
        }
    }
    if (requested.empty()) {
        co_return;  // the loads in flight fire the waiting callbacks
    }
    // Claimed before the await, so that a Load made while the request is under way skips these
    // ids.
    S().loading.insert(requested.begin(), requested.end());
    const std::uint64_t generation = S().generation;

    std::shared_ptr<network::GetAvatarDataResponse> response;
    // An exception counts as a failed request: response stays null and the code below still runs.
    // Without the catch the ids would stay in loading.
    try {
        auto request = std::make_shared<network::GetAvatarDataRequest>(requested);
        response = co_await request->RequestAsync();
    } catch (const std::exception& e) {
        Log::Breadcrumb(std::string("Avatar data request not made: ") + e.what());
    }
    if (generation != S().generation) {
        co_return;
    }

    if (!response) {
        Log::Error("GetAvatarDataRequest() failed (" + std::to_string(requested.size()) +
                   " users).");
    } else {
        // Goes over the requested ids and not over the answer, so an id the answer lacks gets its
        // null entry too.
        for (const auto& id : requested) {
            AvatarPtr data;
            if (response->AvatarData) {
                if (auto it = response->AvatarData->find(id); it != response->AvatarData->end()) {
                    data = FromDetails(it->second);
                }
            }
            AddOrReplaceInternal(id, std::move(data));
        }
    }
    // Raised after a failed request as well, so listeners must not take an id named here as proof
    // of a cache entry.
    RaiseChanged(requested);
    FireWaitingCallbacks();
    for (const auto& id : requested) {
        S().loading.erase(id);
    }
}

// Shared by finished loads and AddOrReplace. A relative URL is completed in the given object
// itself, so others holding the same pointer see the change.
void AvatarDataCache::AddOrReplaceInternal(const std::string& id, AvatarPtr data) {
    if (id.empty()) {
        Log::Error("AddOrReplaceInternal id is not set");
        return;
    }
    // "pics/a.png" and "/pics/a.png" both become the web host followed by "/pics/a.png". A URL
    // with "http" anywhere in it stays as it is, so an entry completed with such a host is not
    // prefixed again when it is stored once more.
    if (data && !data->AvatarUrl.empty() && data->AvatarUrl.find("http") == std::string::npos) {
        if (data->AvatarUrl.front() != '/') {
            data->AvatarUrl.insert(0, "/");
        }
        data->AvatarUrl.insert(0, WebCdn());
    }
    S().cached.insert_or_assign(id, std::move(data));
}

// Exceptions end here because the load still has to fire the waiting sets and release its ids from
// loading afterwards.
void AvatarDataCache::RaiseChanged(const std::vector<std::string>& ids) {
    try {
        AvatarDataChanged.Raise(ids);
    } catch (const std::exception& e) {
        Log::Breadcrumb(e.what());
        Log::Trace("Avatar loading error",
                   std::string("Error while invoking AvatarChangedEvent: ") + e.what());
    }
}

void AvatarDataCache::FireWaitingCallbacks() {
    // The complete sets are held in a local value, so a callback that registers further sets does
    // not disturb this loop.
    const auto complete =
        S().waiting.TakeComplete([](const std::string& id) { return S().cached.contains(id); });
    for (const auto& [ids, callbacks] : complete) {
        AvatarMap avatars;
        for (const auto& id : ids) {
            auto it = S().cached.find(id);
            // The ids of a complete set were cached when it was taken; the null covers a cache
            // emptied by an earlier callback.
            avatars.emplace(id, it == S().cached.end() ? nullptr : it->second);
        }
        for (const auto& callback : callbacks) {
            // onCached may be empty, and calling an empty std::function would throw and be logged
            // as an error.
            if (!callback) {
                continue;
            }
            try {
                callback(avatars);
            } catch (const std::exception& e) {
                Log::Breadcrumb(e.what());
                Log::Trace("Avatar loading error",
                           std::string("Error while avatar callback invoke: ") + e.what());
            }
        }
    }
}

}  // namespace core::data
