/*
 * Hands the tap on to the avatar tab's routine, with MaxSquareSize as the size.
 */
#include "features/profile/legacy/ImageUpload.h"

#include "features/profile/profile/AvatarImageUpload.h"

namespace features::profile::Profile {

void ImageUpload::PickImage() {
    ProfileV2::AvatarImageUpload::SelectCropUpload(MaxSquareSize);
}

}  // namespace features::profile::Profile
