#pragma once
// SubscriptionScene: the popup "shop/scenes/subscription/subscription scene" (namespace
// features::shop::ShopV2) with the status, price and next billing date of the player's daily
// chips ("type" "chips") or daily joker ("type" "jokers") subscription, and a page of further
// information. A missing or empty "type" closes it at once; another type, or no subscription of
// that kind, fills neither view.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class SubscriptionScene : public core::scenes::SceneController {
public:
    enum class SubscriptionStatus { Active = 0, Cancelled = 1, Inactive = 2 };

    static constexpr std::string_view ChipsBgAddress = "shop/subscription/layers/bg-chips-small";
    static constexpr std::string_view JokersBgAddress = "shop/subscription/layers/bg-joker-small";
    static constexpr std::string_view ChipsHeadlineAddress =
        "shop/subscription/layers/cancel/headline-chips_en";
    static constexpr std::string_view JokersHeadlineAddress =
        "shop/subscription/layers/cancel/headline-joker_en";

    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> main;
    platform::engine::Ref<platform::engine::Object> moreInfo;
    platform::engine::Ref<foundation::SkinableImage> background;
    platform::engine::Ref<foundation::SkinableImage> headline;
    platform::engine::Ref<foundation::SkinableText> statusTxt;
    platform::engine::Ref<ui::LocalizedText> price;
    platform::engine::Ref<ui::LocalizedText> billing;

    void OnTapMoreInfo();
    void BackToMain();
    void UpdateViewAsChipsSubs();
    void UpdateViewAsJokersSubs();
    // "active" Active, "stopped" Cancelled, anything else Inactive.
    static SubscriptionStatus GetStatus(const std::string& status);
    static std::string GetStatusText(SubscriptionStatus status);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    using SubscriptionData = core::network::HeartbeatResponse::SubscriptionData;
    void Fill(const SubscriptionData& subscription);
};

}  // namespace features::shop::ShopV2
