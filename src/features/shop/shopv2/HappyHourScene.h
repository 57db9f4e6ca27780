#pragma once
// HappyHourScene: the happy-hour popups "shop/scenes/happyhourchips" and
// "shop/scenes/happyhourjoker" (namespace features::shop::ShopV2): the running sale's
// multiplier ("1.5x"), a countdown to its end refreshed every second, and a button into the
// shop on openCategory. Without the scene parameter "multiplier" (a heartbeat Multiplier) the
// popup logs an error and closes.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/SceneController.h"
#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Button;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class HappyHourScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> description;
    platform::engine::Ref<ui::LocalizedText> countdown;
    platform::engine::Ref<foundation::SkinableText> multi;
    platform::engine::Ref<platform::ui::Button> shopButton;
    ShopCategory openCategory = ShopCategory::Chips;

    // "{0}x" with the value in its shortest form: 2 gives "2x", 1.5 "1.5x".
    static std::string MultiplierText(float value);
    void Countdown();
    void OpenShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    std::optional<core::network::HeartbeatResponse::Multiplier> _multiplier;
};

}  // namespace features::shop::ShopV2
