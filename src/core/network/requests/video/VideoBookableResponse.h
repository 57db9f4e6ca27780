#pragma once
// VideoBookableResponse: whether the player may watch a rewarded video now, and otherwise how
// long until the next one.
//
//   {"status": 200, "video": {"video": false, "nextVideo": 90}}

#include <cstdint>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct VideoBookableResponse : BaseResponse {
    struct VideoStatus {
        bool Video = false;          // a rewarded video may be watched now
        std::int32_t NextVideo = 0;  // seconds until the next one

        // The wait in whole minutes, a started minute counting as one: 90 s -> 2, 30 s -> 1,
        // 60 s -> 1; 0 when nothing is left.
        std::int32_t NextVideoMinutes() const {
            return NextVideo <= 0 ? 0 : static_cast<std::int32_t>((NextVideo + 59LL) / 60);
        }

        static void Map(foundation::json::Mapper<VideoStatus>& m);
    };

    VideoStatus Video;

    static void Map(foundation::json::Mapper<VideoBookableResponse>& m);
};

}  // namespace core::network
