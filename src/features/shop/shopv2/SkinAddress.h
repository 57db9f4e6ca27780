#pragma once
// Skin pictures the shop's scenes switch between (namespace features::shop::ShopV2). A skin
// without one keeps what the image shows: loading an address the catalogue lacks would only
// fail.
//
//   SetIfInSkin(background, "shop/subscription/layers/bg-chips-small");

#include <string>

#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::shop::ShopV2 {

bool InSkin(const std::string& address);
void SetIfInSkin(const platform::engine::Ref<foundation::SkinableImage>& image,
                 const std::string& address);

}  // namespace features::shop::ShopV2
