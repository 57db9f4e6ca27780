#pragma once
// CardFlag: the corner flag of a shop card (best offer, most popular, new) (namespace
// features::shop::ShopV2). The label's first word is drawn in topColor, the rest in
// bottomColor; an empty translation logs a warning and hides the flag.
//
// Rules: main thread only.

#include <string>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class CardFlag : public platform::engine::Component {
public:
    static constexpr const char* BestOfferSlug = "shop.flag_best_offer";
    static constexpr const char* MostPopularSlug = "shop.mostpopular";
    static constexpr const char* NewSlug = "shop.flag_new";

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> flagLabel;
    std::string topColor = "#FFFFFF";
    std::string bottomColor = "#FFD54A";

    void SetVisibility(bool visible);
    void UpdateLabel(const core::network::ShopInitDataResponse::PackData& data);
};

}  // namespace features::shop::ShopV2
