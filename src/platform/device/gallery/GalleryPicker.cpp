#include "platform/device/gallery/GalleryPicker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/content/ImageEncoder.h"
#include "platform/engine/Loop.h"

namespace platform::device {

namespace {

IGalleryPicker*& Current() {
    static IGalleryPicker* picker = nullptr;
    return picker;
}

}  // namespace

void GalleryPicker::Install(IGalleryPicker* picker) {
    Current() = picker;
}

IGalleryPicker* GalleryPicker::Installed() {
    return Current();
}

void GalleryPicker::PickImage(const std::string& mimeType, const std::string& title,
                              IGalleryPicker::PickCallback done) {
    if (auto* picker = Current()) {
        picker->PickImage(mimeType, title, std::move(done));
        return;
    }
    if (auto* loop = engine::Loop::Current(); loop && done) {
        loop->GetDispatcher().Post([done = std::move(done)] { done(std::nullopt); });
    }
}

std::optional<content::DecodedImage> GalleryPicker::LoadImage(const std::string& path,
                                                              std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) {
            *error = "cannot open the file";
        }
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    auto image = content::DecodeImage(bytes, error);
    if (!image) {
        return std::nullopt;
    }
    const int longer = std::max(image->width, image->height);
    if (longer <= kMaxPickedSide) {
        return image;
    }
    const auto scaled = [longer](int side) {
        return std::max(1,
                        static_cast<int>(static_cast<long long>(side) * kMaxPickedSide / longer));
    };
    return content::ScaleImage(*image, scaled(image->width), scaled(image->height));
}

}  // namespace platform::device
