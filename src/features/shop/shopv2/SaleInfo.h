#pragma once
// SaleInfo: the shop's sale banner (namespace features::shop::ShopV2): the multiplier, a chips
// or joker icon and the time left of the sale of the category the side menu selected. It slides
// in when a category with a sale is selected and out when one without is. On the hot deals it
// has no category of its own: it rotates, every rotationTime seconds, between the chips and the
// joker sales the scene found among the hot deals (joker first), and keeps its state when
// there is none.
//
// Rules: main thread only.

#include <string>

#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class ShopScene;
class ShopSideMenuButton;

// One movement of the banner.
struct AnimData {
    platform::engine::Vector2 start{};
    platform::engine::Vector2 target{};
    double speed = 0.3;
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;
};

class SaleInfo : public platform::engine::Component {
public:
    static constexpr std::string_view RotationId = "sale-rotation";

    // The button whose sale the banner now shows.
    static inline platform::engine::Event<const ShopSideMenuButton&> Shown;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> remainingTime;
    platform::engine::Ref<foundation::SkinableText> multiplier;
    platform::engine::Ref<platform::engine::Object> jokerIcon;
    platform::engine::Ref<platform::engine::Object> chipsIcon;
    float rotationTime = 10;
    AnimData inAnim;
    AnimData outAnim;

    void Initialize(ShopScene& scene);
    void UpdateData(ShopSideMenuButton& selected);
    void RotateHotDeal();

    bool Displayed() const { return _displayed; }
    bool IsHotDeal() const { return _isHotDeal; }
    ShopCategory RotationCategory() const { return _rotationCategory; }
    const ShopSideMenuButton* SelectedButton() const { return _selectedBtn.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateSelectedCategory();
    void UpdateRemainingTime();
    void EnterAnimation();
    void ExitAnimation();
    void Move(const AnimData& anim, double fromAlpha, double toAlpha);
    void StopRotation();

    platform::engine::Ref<ShopSideMenuButton> _selectedBtn;
    platform::engine::Ref<ShopScene> _shopScene;
    bool _displayed = false;
    bool _isHotDeal = false;
    ShopCategory _rotationCategory = ShopCategory::None;
    platform::tween::TweenHandle _move;
    platform::tween::TweenHandle _fade;
    platform::engine::Subscription _buttonSelected;
};

}  // namespace features::shop::ShopV2
