#pragma once
// IImageCropper: the device service that shows a picture with a selection frame and gives back
// the selected part. Code reaches it through ImageCropper.
//
// Rules: main thread only; the answer comes on the main thread, never inside Crop.

#include <functional>

#include "platform/content/ImageDecoder.h"

namespace platform::device {

struct CropSettings {
    bool ovalSelection = false;
    // Width / height of the selection, and the range the player may change it in.
    double aspectRatio = 1;
    double minAspectRatio = 1;
    double maxAspectRatio = 1;
    bool keepResultReadable = true;
    // The result is resized to this size (0: the selection's own size).
    int resultWidth = 0;
    int resultHeight = 0;
};

struct CropResult {
    bool success = false;
    content::DecodedImage original;
    content::DecodedImage cropped;
};

class IImageCropper {
public:
    using CropCallback = std::function<void(CropResult result)>;

    virtual ~IImageCropper() = default;
    virtual void Crop(content::DecodedImage image, CropSettings settings, CropCallback done) = 0;
};

}  // namespace platform::device
