#include "platform/device/gallery/ImageCropperStandIn.h"

#include <algorithm>
#include <utility>

#include "platform/content/ImageEncoder.h"
#include "platform/engine/Loop.h"

namespace platform::device {

CropResult ImageCropperStandIn::CenteredCrop(content::DecodedImage image,
                                             const CropSettings& settings) {
    CropResult result;
    if (image.width < 1 || image.height < 1 || !(settings.aspectRatio > 0)) {
        return result;
    }
    int width = image.width;
    int height = static_cast<int>(width / settings.aspectRatio);
    if (height > image.height) {
        height = image.height;
        width = std::max(1, static_cast<int>(height * settings.aspectRatio));
    }
    height = std::max(1, height);
    auto selected = content::CropImage(image, (image.width - width) / 2,
                                       (image.height - height) / 2, width, height);
    if (settings.resultWidth > 0 && settings.resultHeight > 0) {
        selected = content::ScaleImage(selected, settings.resultWidth, settings.resultHeight);
    }
    result.success = selected.width > 0;
    result.original = std::move(image);
    result.cropped = std::move(selected);
    return result;
}

void ImageCropperStandIn::Crop(content::DecodedImage image, CropSettings settings,
                               CropCallback done) {
    auto* loop = engine::Loop::Current();
    if (!loop || !done) {
        return;
    }
    loop->GetDispatcher().Post(
        [done = std::move(done), image = std::move(image), settings]() mutable {
            done(CenteredCrop(std::move(image), settings));
        });
}

}  // namespace platform::device
