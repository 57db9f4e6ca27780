#pragma once
// SocketConfigsResponseData: the heartbeat's block with the main socket's address.
//
//   "socketConfigs": {"casinoSocket": {"ssl": true, "host": "push.example", "port": 443}}
//
// The main socket builds "{ws|wss}://host:port/socket.io/" from it at every heartbeat; an
// answer without the block (or without "casinoSocket") leaves the address as it was.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct SocketConfigsResponseData {
    struct SocketConfig {
        bool Ssl = false;
        std::string Host;
        std::int32_t Port = 0;
        static void Map(foundation::json::Mapper<SocketConfig>& m);
    };

    std::optional<SocketConfig> CasinoSocket;

    static void Map(foundation::json::Mapper<SocketConfigsResponseData>& m);
};

}  // namespace core::network
