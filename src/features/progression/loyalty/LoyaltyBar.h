#pragma once
// LoyaltyBar: the tier in the lobby's top bar (namespace features::progression::Loyalty): the
// tier's icon (the no-status icon at tier 0) and status name; the icon opens the overview
// "loyalty/scenes/Loyalty", the info area toggles the info popup. It fills itself once, when
// it wakes, and again on every Updated.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
}
namespace ui {
class Popup;
}

namespace features::progression::Loyalty {

class LoyaltyBar : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* noneLoyaltyLevelIcon = nullptr;
    foundation::SkinableImage* loyaltyIcon = nullptr;
    foundation::SkinableText* loyaltyStatus = nullptr;
    ui::Popup* infoPopUp = nullptr;
    platform::ui::Button* infoHitArea = nullptr;
    platform::ui::Button* loyaltyIconHitArea = nullptr;

    void Fill();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
    platform::engine::Subscription _info;
    platform::engine::Subscription _icon;
};

}  // namespace features::progression::Loyalty
