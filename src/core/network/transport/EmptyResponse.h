#pragma once
// EmptyResponse: the typed answer of calls whose answer carries nothing beside the envelope
// (the calls the backend answers with BaseResponse), so that GenericRequest can read it.
//
//   class ForgotPasswordRequest : public GenericRequest<EmptyResponse> { ... };

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct EmptyResponse : BaseResponse {
    static void Map(foundation::json::Mapper<EmptyResponse>&);
};

}  // namespace core::network
