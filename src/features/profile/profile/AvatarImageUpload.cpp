/*
 * Runs the picture upload as a chain of callbacks: pick, load, crop, encode, send. A step starts
 * the next one only when it succeeded, so a failure or a cancel simply ends the chain. The result
 * reaches the rest of the profile through one static event.
 */
#include "features/profile/profile/AvatarImageUpload.h"

#include <optional>
#include <utility>

#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdateManager.h"
#include "foundation/Base64.h"
#include "foundation/Log.h"
#include "platform/content/ImageEncoder.h"
#include "platform/device/gallery/GalleryPicker.h"
#include "platform/device/gallery/ImageCropper.h"

namespace features::profile::ProfileV2 {

// Created on first use and shared by the whole program, so a listener needs no uploader object.
platform::engine::Event<const std::string&>& AvatarImageUpload::OnImageUploaded() {
    static platform::engine::Event<const std::string&> uploaded;
    return uploaded;
}

// An empty string stands for a failed encoding; the caller tests for it before sending.
std::string AvatarImageUpload::TextureToBase64(const platform::content::DecodedImage& image) {
    const auto jpeg = platform::content::EncodeJpeg(image, platform::content::kDefaultJpegQuality);
    return jpeg ? foundation::Base64::Encode(*jpeg) : std::string();
}

// The size travels by value through the picker's callback, as this call has returned by then. With
// 185 the crop result is 185 x 185.
void AvatarImageUpload::SelectCropUpload(int maxSquareSize) {
    using platform::device::CropResult;
    platform::device::GalleryPicker::PickImage(
        std::string(MimeType), "", [maxSquareSize](std::optional<std::string> path) {
            if (!path) {
                return;
            }
            auto image = platform::device::GalleryPicker::LoadImage(*path);
            if (!image) {
                foundation::Log::Error(std::string(LoadFailure) + *path, LogChannelName);
                return;
            }
            platform::device::CropSettings settings;
            settings.ovalSelection = true;
            // TextureToBase64 reads the pixels of the result afterwards.
            settings.keepResultReadable = true;
            settings.resultWidth = maxSquareSize;
            settings.resultHeight = maxSquareSize;
            platform::device::ImageCropper::Crop(
                std::move(*image), settings, [](CropResult result) {
                    // An unsuccessful crop includes the player's cancel, so it is not logged.
                    if (!result.success) {
                        return;
                    }
                    const std::string base64 = TextureToBase64(result.cropped);
                    if (base64.empty()) {
                        foundation::Log::Error("The cropped picture could not be encoded",
                                               LogChannelName);
                        return;
                    }
                    UpdateManager::SendUserUploadAvatarRequest(base64, &UploadSuccess,
                                                               &UploadFailed)
                        .Forget(LogChannelName);
                });
        });
}

void AvatarImageUpload::UploadSuccess(const std::string& avatarUrl) {
    OnImageUploaded().Raise(avatarUrl);
    // Listeners serve one upload. AvatarView subscribes again on each upload tap, so keeping old
    // ones would repeat its refresh after later uploads.
    OnImageUploaded().Clear();
}

// Nothing is shown for an empty message, with showAvatarErrorToast off, or once the scene's
// settings or toast are gone.
void AvatarImageUpload::UploadFailed(const std::string& message) {
    if (message.empty()) {
        return;
    }
    const auto* settings = ProfileScene::Settings();
    auto* toast = ProfileScene::ToastMessage();
    if (settings && settings->showAvatarErrorToast && toast) {
        toast->Show(message, true, {});
    }
}

}  // namespace features::profile::ProfileV2
