/*
 * Picks one of two entries of the event's output data by the API server in use and returns its
 * text, or an empty string when there is none to read.
 */
#include "features/competitions/shared/CompetitionSocketAddress.h"

#include "core/config/Config.h"

namespace features::competitions::Competition2Shared {

std::string SocketAddress(const foundation::json::Value& outputData) {
    const auto* config = core::Configuration::Config::Running();
    // Without a running configuration the live entry is chosen, so "socket_dev" needs a
    // configuration that names another server.
    const bool live = config == nullptr ||
                      config->ApiServer() == core::Configuration::ApiServiceConfig::Server::LIVE;
    if (!outputData.IsObject()) {
        return std::string();
    }
    const auto entry = outputData[live ? "socket" : "socket_dev"];
    return entry.IsString() ? entry.AsString() : std::string();
}

}  // namespace features::competitions::Competition2Shared
