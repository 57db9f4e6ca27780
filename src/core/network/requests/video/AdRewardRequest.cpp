#include "core/network/requests/video/AdRewardRequest.h"

#include <string>

namespace core::network {

AdRewardRequest::AdRewardRequest() : GenericRequest(std::string(kPath), true, true, false) {}

}  // namespace core::network
