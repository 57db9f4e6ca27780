#pragma once
// GalleryPicker: where the program asks the device for a picture of the gallery, and loads the
// picked file. The process platform installs the device's IGalleryPicker.
//
//   GalleryPicker::Install(&standIn);                          // the process platform, once
//   GalleryPicker::PickImage("image/*", "", [](std::optional<std::string> path) {
//       if (!path) return;                                     // cancelled
//       std::string error;
//       auto image = GalleryPicker::LoadImage(*path, &error);  // nullopt: unreadable
//   });
//
// Without an installed picker every pick answers cancelled. LoadImage decodes through
// DecodeImage (which refuses sides above kMaxImageSide before allocating pixels) and scales a
// picture whose longer side exceeds kMaxPickedSide down to that side, keeping its proportions.
//
// Rules: main thread only. The installed picker must outlive its installation.

#include <optional>
#include <string>

#include "platform/content/ImageDecoder.h"
#include "platform/device/gallery/IGalleryPicker.h"

namespace platform::device {

class GalleryPicker {
public:
    static constexpr int kMaxPickedSide = 2048;

    static void Install(IGalleryPicker* picker);
    static IGalleryPicker* Installed();

    static void PickImage(const std::string& mimeType, const std::string& title,
                          IGalleryPicker::PickCallback done);
    // The picture at the path (see the header notes); nullopt with `error` set when the file
    // cannot be read or decoded.
    static std::optional<content::DecodedImage> LoadImage(const std::string& path,
                                                          std::string* error = nullptr);
};

}  // namespace platform::device
