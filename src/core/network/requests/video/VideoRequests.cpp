#include "core/network/requests/video/VideoRequests.h"

#include <string>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

VideoBookableRequest::VideoBookableRequest()
    : GenericRequest(std::string(ApiEndpoints::VideoBookable), true, true, false) {}

VideoBookRequest::VideoBookRequest()
    : GenericRequest(std::string(ApiEndpoints::VideoBook), true, true, false) {}

VideoBookRandomRequest::VideoBookRandomRequest()
    : GenericRequest(std::string(ApiEndpoints::VideoBookRandom), true, true, false) {
    AddField("provider", foundation::json::Value(Provider));
}

}  // namespace core::network
