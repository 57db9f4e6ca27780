#include "core/network/requests/video/VideoBookableResponse.h"

namespace core::network {

void VideoBookableResponse::VideoStatus::Map(foundation::json::Mapper<VideoStatus>& m) {
    m.Field("Video", &VideoStatus::Video);
    m.Field("NextVideo", &VideoStatus::NextVideo);
}

void VideoBookableResponse::Map(foundation::json::Mapper<VideoBookableResponse>& m) {
    m.Field("Video", &VideoBookableResponse::Video);
}

}  // namespace core::network
