#pragma once
// LobbyClusterRequest: "games/lobbyClusters", the named lists of game slugs that group the
// lobby's games, in the order the backend sends them.
//
//   auto request = std::make_shared<LobbyClusterRequest>(contentControl);
//   auto response = co_await request->RequestAsync();       // null on failure
//
// Its own handling makes the answer's clusters the lobby-cluster manager's and, when both
// base scenes are loaded and the clusters changed (HasAnyChanges), has the lobby rebuild its
// game lists. A failed call keeps the current clusters. The manager may be gone (a reload)
// by the time the answer arrives; then the answer changes nothing.
//
// Switches: session yes, bad-connection resends yes, error popup no.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "platform/engine/Ref.h"

namespace core::data {
class ContentControlManager;
}

namespace core::network {

// Cluster name -> game slugs, in document order.
using LobbyClusters = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct LobbyClusterResponse : BaseResponse {
    std::optional<network::LobbyClusters> LobbyClusters;

    static void Map(foundation::json::Mapper<LobbyClusterResponse>& m) {
        m.Field("LobbyClusters", &LobbyClusterResponse::LobbyClusters);
    }
};

class LobbyClusterRequest : public GenericRequest<LobbyClusterResponse> {
public:
    explicit LobbyClusterRequest(platform::engine::Ref<data::ContentControlManager> contentControl);

    // True when the maps have different sizes, or a cluster of the new map is missing in the
    // old one, or their lists differ in length or in the slugs they hold. The order of slugs
    // and repeated slugs do not count while the lengths are equal.
    static bool HasAnyChanges(const network::LobbyClusters& oldClusters,
                              const network::LobbyClusters& newClusters);

protected:
    void HandleResponse(LobbyClusterResponse& response) override;

private:
    platform::engine::Ref<data::ContentControlManager> _contentControl;
};

}  // namespace core::network
