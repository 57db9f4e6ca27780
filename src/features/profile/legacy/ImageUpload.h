#pragma once
// ImageUpload: the photo control of the older profile overlay (namespace
// features::profile::Profile): a tap picks a photo from the gallery, crops it square and uploads
// it as a 185 x 185 picture (the avatar tab's pick, crop and upload routine).
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::profile::Profile {

class ImageUpload : public platform::engine::Component {
public:
    static constexpr int MaxSquareSize = 185;

    // Bound to the upload control.
    void PickImage();
};

}  // namespace features::profile::Profile
