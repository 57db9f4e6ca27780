#pragma once
// VideoBookResponse: the answer of "video/book", which carries nothing beside the envelope.

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct VideoBookResponse : BaseResponse {
    static void Map(foundation::json::Mapper<VideoBookResponse>&);
};

}  // namespace core::network
