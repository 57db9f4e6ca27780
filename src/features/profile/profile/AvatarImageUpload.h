#pragma once
// AvatarImageUpload: a photo of the device as the player's picture (namespace
// features::profile::ProfileV2). The player picks a picture of the gallery, the cropper cuts a
// square of it in an oval frame, resized to maxSquareSize x maxSquareSize; the square goes to
// "user/uploadAvatar" as a JPEG (quality 75) in Base64, through the update manager, so the
// profile's "updating" indicator shows while it runs.
//
//   AvatarImageUpload::OnImageUploaded().Subscribe([](const std::string& url) { ... });
//   AvatarImageUpload::SelectCropUpload(185);
//
// A cancelled pick or crop ends silently; an unreadable file logs the error
// "Couldn't load texture from native path: <path>" and sends nothing. After a successful upload
// OnImageUploaded is raised with the player's new picture, then loses all its listeners. A
// refused upload shows the server's message in the error toast when showAvatarErrorToast is on.
//
// Rules: main thread only; SelectCropUpload returns at once.

#include <string>
#include <string_view>

#include "platform/content/ImageDecoder.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class AvatarImageUpload {
public:
    static constexpr std::string_view MimeType = "image/*";
    static constexpr std::string_view LoadFailure = "Couldn't load texture from native path: ";

    static platform::engine::Event<const std::string&>& OnImageUploaded();

    static void SelectCropUpload(int maxSquareSize);
    static std::string TextureToBase64(const platform::content::DecodedImage& image);
    static void UploadSuccess(const std::string& avatarUrl);
    static void UploadFailed(const std::string& message);
};

}  // namespace features::profile::ProfileV2
