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

#include "platform/engine/EnumTraits.h"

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

template <>
struct platform::engine::EnumTraits<core::Configuration::ApiServiceConfig::Server> {
    using enum core::Configuration::ApiServiceConfig::Server;
    static constexpr std::array<EnumEntry<core::Configuration::ApiServiceConfig::Server>, 19>
        entries{{
            {LIVE, "LIVE"},           {Staging1, "Staging1"},   {Staging2, "Staging2"},
            {Staging3, "Staging3"},   {Staging4, "Staging4"},   {Staging5, "Staging5"},
            {Staging6, "Staging6"},   {Staging7, "Staging7"},   {Staging8, "Staging8"},
            {Staging9, "Staging9"},   {Staging10, "Staging10"}, {Staging11, "Staging11"},
            {Staging12, "Staging12"}, {Staging13, "Staging13"}, {Staging14, "Staging14"},
            {Staging15, "Staging15"}, {Staging16, "Staging16"}, {Staging17, "Staging17"},
            {Staging18, "Staging18"},
        }};
};
