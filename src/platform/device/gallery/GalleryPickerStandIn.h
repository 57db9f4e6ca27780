#pragma once
// GalleryPickerStandIn: the gallery of a headless run. It answers every pick with the one file
// it was given (casino-client --pick-image FILE), or cancelled without one, on the next turn
// of the main thread, and keeps what it was asked.
//
//   GalleryPickerStandIn picker("docs/scripts-run.png");
//   GalleryPicker::Install(&picker);
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "platform/device/gallery/IGalleryPicker.h"

namespace platform::device {

class GalleryPickerStandIn final : public IGalleryPicker {
public:
    explicit GalleryPickerStandIn(std::optional<std::string> pickedFile = std::nullopt)
        : _pickedFile(std::move(pickedFile)) {}

    void PickImage(const std::string& mimeType, const std::string& title,
                   PickCallback done) override;

    void SetPickedFile(std::optional<std::string> file) { _pickedFile = std::move(file); }
    // The MIME type of every pick, oldest first.
    const std::vector<std::string>& Asked() const { return _asked; }

private:
    std::optional<std::string> _pickedFile;
    std::vector<std::string> _asked;
};

}  // namespace platform::device
