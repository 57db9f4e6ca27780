#pragma once
// ImageCropper: where the program asks the device to crop a picture. The process platform
// installs the device's IImageCropper; without one every crop answers unsuccessful.
//
//   ImageCropper::Install(&standIn);                            // the process platform, once
//   ImageCropper::Crop(std::move(image), {.ovalSelection = true, .resultWidth = 185,
//                                         .resultHeight = 185},
//                      [](CropResult result) { if (result.success) ... });
//
// Rules: main thread only. The installed cropper must outlive its installation.

#include "platform/device/gallery/IImageCropper.h"

namespace platform::device {

class ImageCropper {
public:
    static void Install(IImageCropper* cropper);
    static IImageCropper* Installed();
    static void Crop(content::DecodedImage image, CropSettings settings,
                     IImageCropper::CropCallback done);
};

}  // namespace platform::device
