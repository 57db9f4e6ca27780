#pragma once
// ApiServiceConfig: the backend environment a device build talks to.
//
//   ApiServiceConfig config;
//   config.SetServerEndpoint(ApiServiceConfig::Server::Staging3);
//   ApiServiceConfig::ServerName(config.ServerEndpoint());   // "Staging3"
//
// The environment's hosts are the build's environment table (Config::Domains).

#include <optional>
#include <string_view>

namespace core::Configuration {

class ApiServiceConfig {
public:
    // The number in each staging name is its value.
    enum class Server {
        LIVE = 0,
        Staging1 = 1,
        Staging2 = 2,
        Staging3 = 3,
        Staging4 = 4,
        Staging5 = 5,
        Staging6 = 6,
        Staging7 = 7,
        Staging8 = 8,
        Staging9 = 9,
        Staging10 = 10,
        Staging11 = 11,
        Staging12 = 12,
        Staging13 = 13,
        Staging14 = 14,
        Staging15 = 15,
        Staging16 = 16,
        Staging17 = 17,
        Staging18 = 18,
    };
    static constexpr int kServerCount = 19;

    Server server = Server::Staging1;

    Server ServerEndpoint() const { return server; }
    void SetServerEndpoint(Server value) { server = value; }

    // "LIVE", "Staging1" ... "Staging18".
    static std::string_view ServerName(Server value);
    // The environment of that exact name.
    static std::optional<Server> ParseServer(std::string_view name);
};

}  // namespace core::Configuration
