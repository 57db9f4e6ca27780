#include "core/network/requests/video/VideoBookRandomResponse.h"

namespace core::network {

void VideoBookRandomResponse::VideoRewards::Map(foundation::json::Mapper<VideoRewards>& m) {
    m.Field("Reward", &VideoRewards::Reward);
    m.Field("OtherRewards", &VideoRewards::OtherRewards);
}

void VideoBookRandomResponse::Map(foundation::json::Mapper<VideoBookRandomResponse>& m) {
    m.Field("Video", &VideoBookRandomResponse::Video);
}

}  // namespace core::network
