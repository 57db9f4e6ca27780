/*
 * Guards picture switches with a catalogue lookup: SetIfInSkin changes an image's address only
 * when the image exists and InSkin finds the address, and otherwise leaves the image untouched.
 */
#include "features/shop/shopv2/SkinAddress.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"

namespace features::shop::ShopV2 {

bool InSkin(const std::string& address) {
    return foundation::AssetManager::DoesAddressableExist(address);
}

void SetIfInSkin(const platform::engine::Ref<foundation::SkinableImage>& image,
                 const std::string& address) {
    if (auto* target = image.Get(); target && InSkin(address)) {
        target->SetAddress(address);
    }
}

}  // namespace features::shop::ShopV2
