#include "core/network/requests/games/GamesRequest.h"

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

GamesRequest::GamesRequest() : GenericRequest(ApiEndpoints::Games, true, true, false) {}

}  // namespace core::network
