#include "platform/device/gallery/ImageCropper.h"

#include <utility>

#include "platform/engine/Loop.h"

namespace platform::device {

namespace {

IImageCropper*& ImageCropperCurrent() {
    static IImageCropper* cropper = nullptr;
    return cropper;
}

}  // namespace

void ImageCropper::Install(IImageCropper* cropper) {
    ImageCropperCurrent() = cropper;
}

IImageCropper* ImageCropper::Installed() {
    return ImageCropperCurrent();
}

void ImageCropper::Crop(content::DecodedImage image, CropSettings settings,
                        IImageCropper::CropCallback done) {
    if (auto* cropper = ImageCropperCurrent()) {
        cropper->Crop(std::move(image), settings, std::move(done));
        return;
    }
    if (auto* loop = engine::Loop::Current(); loop && done) {
        loop->GetDispatcher().Post([done = std::move(done)] { done(CropResult{}); });
    }
}

}  // namespace platform::device
