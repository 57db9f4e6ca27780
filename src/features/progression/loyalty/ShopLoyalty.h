#pragma once
// ShopLoyalty: the tier badge of the shop (namespace features::progression::Loyalty): the
// default icon at tier 0, else the tier's icon with the shop bonus "<n>%" (ShopBonusPercent).
// It fills itself once, when it wakes; a tap opens the overview.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::progression::Loyalty {

class ShopLoyalty : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* defaultIcon = nullptr;
    foundation::SkinableImage* icon = nullptr;
    ui::LocalizedText* bonusTxt = nullptr;

    void Fill();
    void OnTap();

protected:
    void Awake() override { Fill(); }
};

}  // namespace features::progression::Loyalty
