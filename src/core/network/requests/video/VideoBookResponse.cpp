#include "core/network/requests/video/VideoBookResponse.h"

namespace core::network {

void VideoBookResponse::Map(foundation::json::Mapper<VideoBookResponse>&) {}

}  // namespace core::network
