#pragma once
// ImageCropperStandIn: the cropper of a headless run. No player drags a frame, so it takes the
// largest centred selection of the asked aspect ratio (a square for 1) and resizes it to the
// asked result size, answering on the next turn of the main thread.
//
//   ImageCropperStandIn cropper;
//   ImageCropper::Install(&cropper);
//
// Rules: main thread only.

#include "platform/device/gallery/IImageCropper.h"

namespace platform::device {

class ImageCropperStandIn final : public IImageCropper {
public:
    void Crop(content::DecodedImage image, CropSettings settings, CropCallback done) override;

    // What the stand-in gives for an image (also used by Crop).
    static CropResult CenteredCrop(content::DecodedImage image, const CropSettings& settings);
};

}  // namespace platform::device
