/*
 * Requests the lobby's clusters and compares two sets of them. The comparison looks clusters up by
 * name and slugs by value, so the order of either does not matter. It stops at the first
 * difference.
 */
#include "core/network/requests/games/LobbyClusterRequest.h"

#include <algorithm>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {
namespace {

// Returns the first entry with this name. The pointer refers into `clusters` and is valid only
// while that vector lives unchanged.
const std::vector<std::string>* Find(const LobbyClusters& clusters, const std::string& name) {
    auto it = std::find_if(clusters.begin(), clusters.end(),
                           [&](const auto& entry) { return entry.first == name; });
    return it == clusters.end() ? nullptr : &it->second;
}

bool Contains(const std::vector<std::string>& list, const std::string& slug) {
    return std::find(list.begin(), list.end(), slug) != list.end();
}

}  // namespace

LobbyClusterRequest::LobbyClusterRequest()
    : GenericRequest(ApiEndpoints::GamesClusters, true, true, false) {}

bool LobbyClusterRequest::HasAnyChanges(const LobbyClusters& oldClusters,
                                        const LobbyClusters& newClusters) {
    // With equal sizes and distinct names, walking the new clusters alone is enough: a removed
    // cluster implies an added one, which Find misses.
    if (oldClusters.size() != newClusters.size()) {
        return true;
    }
    for (const auto& [name, slugs] : newClusters) {
        const auto* old = Find(oldClusters, name);
        if (!old || old->size() != slugs.size()) {
            return true;
        }
        for (const auto& slug : slugs) {
            if (!Contains(*old, slug)) {
                return true;
            }
        }
        // The reverse pass is needed for repeats: old [a, b] against new [a, a] passes the length
        // check and the first loop, and only here is b found missing.
        for (const auto& slug : *old) {
            if (!Contains(slugs, slug)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace core::network

namespace core::network {

void LobbyClusterResponse::Map(foundation::json::Mapper<LobbyClusterResponse>& m) {
    m.Field("LobbyClusters", &LobbyClusterResponse::LobbyClusters);
}

}  // namespace core::network
