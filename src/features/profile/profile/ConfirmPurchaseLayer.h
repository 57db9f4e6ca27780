#pragma once
// ConfirmPurchaseLayer: the confirmation of a cosmetic bought with jokers
// "profile/v2/scenes/confirmpurchase" (namespace features::profile::ProfileV2), opened by the
// avatar tab with "picUrl" (text), "cosmetic" (a platform::ui::SpriteRef) and "priceJoker"
// (int). It shows the player's picture wearing the cosmetic and the price. A missing or bad
// parameter logs its error and declines at once. Confirm raises OnPurchaseConfirmed, decline
// (and any other close) OnPurchaseDeclined, once; either drops the listeners of both.
//
//   ConfirmPurchaseLayer::OnPurchaseConfirmed().Subscribe(buy);
//   ConfirmPurchaseLayer::OnPurchaseDeclined().Subscribe(keep);
//   scenes.ShowPopupScene(std::string(ConfirmPurchaseLayer::Address), parameters);
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}
namespace ui {
class DefaultButton;
class RemoteImage;
}  // namespace ui

namespace features::profile::ProfileV2 {

class ConfirmPurchaseLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "profile/v2/scenes/confirmpurchase";
    static constexpr std::string_view PicUrlKey = "picUrl";
    static constexpr std::string_view CosmeticKey = "cosmetic";
    static constexpr std::string_view PriceJokerKey = "priceJoker";

    static platform::engine::Event<>& OnPurchaseConfirmed();
    static platform::engine::Event<>& OnPurchaseDeclined();

    // --- Set in the scene
    platform::engine::Ref<ui::RemoteImage> profileImagePreview;
    platform::engine::Ref<platform::ui::Image> cosmeticPreview;
    platform::engine::Ref<foundation::SkinableText> jokerCostTxt;
    platform::engine::Ref<ui::DefaultButton> confirmBtn;
    platform::engine::Ref<ui::DefaultButton> declineBtn;

    void ConfirmPurchase();
    void DeclinePurchase();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void Finish(platform::engine::Event<>& result);
    // Raises the result once; false when the popup had answered already.
    bool Answer(platform::engine::Event<>& result);

    bool _answered = false;
    platform::engine::Subscription _confirm;
    platform::engine::Subscription _decline;
};

}  // namespace features::profile::ProfileV2
