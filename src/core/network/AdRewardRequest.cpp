/*
 * Passes its path and the switches true, true, false to GenericRequest.
 */
#include "core/network/AdRewardRequest.h"

#include <string>

namespace core::network {

AdRewardRequest::AdRewardRequest() : GenericRequest(std::string(kPath), true, true, false) {}

}  // namespace core::network
