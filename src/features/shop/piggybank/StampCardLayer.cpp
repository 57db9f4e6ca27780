/*
 * Fills the card once, in Initialize, from the feature's current stamps. It subscribes to nothing,
 * so a stamp earned while the popup is open does not appear on it.
 */
#include "features/shop/piggybank/StampCardLayer.h"

#include <string>

#include "features/shop/piggybank/PiggybankFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::shop::Piggybank {

void StampCardLayer::Initialize(const core::scenes::SceneParameter&) {
    const auto* feature = Feature::Instance();
    // Without a feature the card counts as empty and reads "0/6".
    const int count = feature ? feature->Data().Stamps : 0;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        if (auto* stamp = stamps[i].Get()) {
            stamp->SetActive(static_cast<int>(i) < count);
        }
    }
    if (auto* text = amountText.Get()) {
        text->SetText(std::to_string(count) + "/6");
    }
}

}  // namespace features::shop::Piggybank
