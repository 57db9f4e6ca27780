#pragma once
// The rewarded-video calls: may the player watch a video now, book one, and the gift box's
// random video reward. Each carries the session, is resent on a bad connection and shows no
// error; none changes the data model.
//
//   auto bookable = co_await std::make_shared<VideoBookableRequest>()->RequestAsync();
//   if (bookable && !bookable->Video.Video) ShowWait(bookable->Video.NextVideoMinutes());
//   auto draw = co_await std::make_shared<VideoBookRandomRequest>()->RequestAsync();
//
// | class                   | path              | body                          |
// |-------------------------|-------------------|-------------------------------|
// | VideoBookableRequest    | video/bookable    | none                          |
// | VideoBookRequest        | video/book        | none                          |
// | VideoBookRandomRequest  | video/bookRandom  | "provider": "rewarded-video"  |
//
// Rules: main thread only; one call per object.

#include <string_view>

#include "core/network/requests/video/VideoBookRandomResponse.h"
#include "core/network/requests/video/VideoBookResponse.h"
#include "core/network/requests/video/VideoBookableResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class VideoBookableRequest : public GenericRequest<VideoBookableResponse> {
public:
    VideoBookableRequest();
};

class VideoBookRequest : public GenericRequest<VideoBookResponse> {
public:
    VideoBookRequest();
};

class VideoBookRandomRequest : public GenericRequest<VideoBookRandomResponse> {
public:
    static constexpr std::string_view Provider = "rewarded-video";

    VideoBookRandomRequest();
};

}  // namespace core::network
