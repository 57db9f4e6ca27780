#pragma once
// LobbyClusterRequest: "games/lobbyClusters", the named lists of game slugs that group the
// lobby's games, in the order the backend sends them.
//
//   auto request = std::make_shared<LobbyClusterRequest>();
//   auto response = co_await request->RequestAsync();       // null on failure
//
// The caller applies the answer (ContentControlManager::ReloadClustersAsync does);
// HasAnyChanges tells whether the lobby must rebuild its game lists.
//
// Switches: session yes, bad-connection resends yes, error popup no.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/network/transport/GenericRequest.h"

namespace core::network {

// Cluster name -> game slugs, in document order.
using LobbyClusters = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct LobbyClusterResponse : BaseResponse {
    std::optional<network::LobbyClusters> LobbyClusters;

    static void Map(foundation::json::Mapper<LobbyClusterResponse>& m);
};

class LobbyClusterRequest : public GenericRequest<LobbyClusterResponse> {
public:
    LobbyClusterRequest();

    // True when the maps have different sizes, or a cluster of the new map is missing in the
    // old one, or their lists differ in length or in the slugs they hold. The order of slugs
    // and repeated slugs do not count while the lengths are equal.
    static bool HasAnyChanges(const network::LobbyClusters& oldClusters,
                              const network::LobbyClusters& newClusters);
};

}  // namespace core::network
