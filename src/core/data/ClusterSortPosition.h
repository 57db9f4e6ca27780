#pragma once
// ClusterSortPosition: a designer-set placement of a lobby category (namespace core::data),
// held by PriorityConfig and read by the lobby clusters.

#include <cstdint>
#include <string>

namespace core::data {

struct ClusterSortPosition {
    std::string clusterName;
    std::int32_t position = 0;
    bool isHighrollerLobby = false;
    std::string customPrefabAddress;
};

}  // namespace core::data
