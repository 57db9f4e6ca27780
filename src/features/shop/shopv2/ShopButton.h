#pragma once
// ShopButton: the button that opens the shop from outside it (namespace features::shop::ShopV2).
// Without a sale it shows its normal look; while the shop feature has running sales it shows
// the sale look and advertises one sale at a time, the next every _rotationDelay seconds:
// booster icon and arrow of the sale's kind and the multiplier text ("x2"). A chips sale of 10
// or more takes the special picture and arrow of its value ("shop/button/sale_10x").
//
// Rotation. A counter picks sale (counter mod number of sales); a free-spins or hot-deals pick
// advances the counter once more and takes whatever that gives. When the last sale has ended
// the next step shows the normal look and the rotation stops. A feature update while the
// rotation runs does not restart it.
//
// Rules: main thread only. The button follows the feature while its object is enabled.

#include <string>
#include <vector>

#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class SwitchViewController;
}

namespace features::shop::ShopV2 {

class Feature;

class ShopButton : public ui::DefaultButton {
public:
    ShopButton();
    ~ShopButton() override;
    // Those that exist, in the order they were made (the player view reads them).
    static const std::vector<ShopButton*>& Live();

    static constexpr std::string_view RotationId = "shop-button-rotation";

    // --- Set in the scene template
    platform::engine::Ref<ui::SwitchViewController> defaultView;
    platform::engine::Ref<ui::SwitchViewController> saleView;
    platform::engine::Ref<foundation::SkinableImage> saleButtonGraphic;
    platform::engine::Ref<foundation::SkinableImage> arrow;
    platform::engine::Ref<foundation::SkinableImage> extraIcon;
    platform::engine::Ref<foundation::SkinableImage> extraIconShadow;
    platform::engine::Ref<foundation::SkinableText> multi;
    int _rotationDelay = 20;

    void ShopDataUpdated(Feature& feature);
    void SetButtonToNormal();
    void SetButtonStyle(PaymentMultipliers style);
    bool IsRotating() const;
    // "normal", or the advertised sale ("chips x1.5").
    const std::string& Look() const { return _look; }

protected:
    void ActualClick() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RotationStep();

    int _counter = 0;
    std::string _look = "normal";
    platform::engine::Subscription _updated;
};

}  // namespace features::shop::ShopV2
