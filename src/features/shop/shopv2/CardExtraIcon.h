#pragma once
// CardExtraIcon: one extra of a shop card's secondaries, a reward item with a separator line
// (namespace features::shop::ShopV2). Folded it is a small icon; ShowDetails brings icon,
// labels and divider in after 0.2 + 0.1 x its sibling index seconds, so the entries of an
// unfolded list appear one after the other.
//
// Rules: main thread only.

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "platform/engine/Ref.h"
#include "ui/RewardItem.h"

namespace features::shop::ShopV2 {

class CardExtraIcon : public ui::RewardItem {
public:
    static constexpr double FoldedScale = 0.315;
    static constexpr const char* ExpandAnimationId = "expand";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> divider;

    void SetExtra(const core::network::ShopInitDataResponse::ShopPackExtra& extra);
    void ShowDetails();
    void HideDetails();
    void AdjustDivider(double width, double x);
    bool DetailsShown() const { return _detailsShown; }

private:
    void SetDetailsActive(bool active);

    bool _detailsShown = false;
};

}  // namespace features::shop::ShopV2
