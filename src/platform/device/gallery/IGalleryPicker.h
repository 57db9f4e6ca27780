#pragma once
// IGalleryPicker: the device service that lets the player pick a picture from the device's
// gallery. Code reaches it through GalleryPicker.
//
// Rules: main thread only; the answer comes on the main thread, never inside PickImage.

#include <functional>
#include <optional>
#include <string>

namespace platform::device {

class IGalleryPicker {
public:
    // The picked file's path, or none when the player cancelled.
    using PickCallback = std::function<void(std::optional<std::string> path)>;

    virtual ~IGalleryPicker() = default;
    virtual void PickImage(const std::string& mimeType, const std::string& title,
                           PickCallback done) = 0;
};

}  // namespace platform::device
