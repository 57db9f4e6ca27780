#pragma once
// What a caller hands the Plus layer under the scene parameter "params" (namespace
// features::shop::PlusLayer): the event's theme, which offers are bought, and one or two shop
// items (the single offer, and the double offer).
//
//   auto params = std::make_shared<PlusLayerParams>();
//   params->EventTheme = "slot-race";
//   params->PlusShopItem1 = PlusLayerShopItem{"plus-normal", 499, rewards, 100000, 250000};
//   Event::ShowPlusLayer(foundation::SceneParameter("params", params), true);
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "platform/engine/Event.h"

namespace features::shop::PlusLayer {

struct PlusLayerShopItem {
    // Names the item's picture and goes with the purchase.
    std::string Slug;
    // The price point of the store product.
    std::int32_t MobileUsdPrice = 0;
    std::vector<core::data::SerializedReward> Details;
    std::int64_t ChipsOnlyTotal = 0;
    std::int64_t ChipsTotal = 0;
};

struct PlusLayerParams {
    std::string EventTheme;
    bool IsSingleBought = false;
    bool IsDoubleBought = false;
    std::optional<PlusLayerShopItem> PlusShopItem1;
    std::optional<PlusLayerShopItem> PlusShopItem2;
    // Declared for callers; the layer neither raises nor follows it.
    platform::engine::Event<> ReloadPlusLayer;
};

using PlusLayerParamsPtr = std::shared_ptr<PlusLayerParams>;

}  // namespace features::shop::PlusLayer
