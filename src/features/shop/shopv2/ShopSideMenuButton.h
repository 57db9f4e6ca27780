#pragma once
// ShopSideMenuButton: one category button of the shop's side menu (namespace
// features::shop::ShopV2). A tap on a button that is not selected raises the shared
// OnTapButton; the menu selects it. Each button shows its category's running sale: a badge
// with "x<multiplier>" and the time left, counted down each second from the sale's end on the
// server's clock; at the end badge and countdown go and HasSale turns false. A multiplier of
// at most 1 shows nothing.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
}

namespace features::shop::ShopV2 {

class ShopSideMenuButton : public platform::engine::Component {
public:
    static constexpr std::string_view UpdaterId = "sidemenu-sale";
    static constexpr double SelectSeconds = 0.5;

    // (the button, whether the menu raises OnSelectCategory).
    static inline platform::engine::Event<ShopSideMenuButton&, bool> OnTapButton;

    // --- Set in the scene
    ShopCategory targetCategory = ShopCategory::None;
    platform::engine::Ref<ui::DefaultButton> hitArea;
    platform::engine::Ref<platform::ui::CanvasGroup> activeBg;
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<platform::engine::Object> timer;
    platform::engine::Ref<foundation::SkinableText> remainingTimeTxt;
    platform::engine::Ref<platform::engine::Object> bonusBadge;
    platform::engine::Ref<foundation::SkinableText> bonusLabel;

    void Initialize();
    void Tap();
    void Select();
    void Unselect();
    void UpdateMultiplier();
    void UpdateRemainingTime();

    ShopCategory TargetCategory() const { return targetCategory; }
    bool IsSelected() const { return _isSelected; }
    bool HasSale() const { return _hasSale; }
    const std::string& Multiplier() const { return _multiplier; }
    const std::string& RemainingTime() const { return _remainingTime; }

protected:
    void OnDestroy() override;

private:
    void FadeSelected(double to);
    void ShowSale(bool shown);

    bool _hasSale = false;
    bool _isSelected = false;
    bool _tapBound = false;
    std::string _multiplier;
    std::string _remainingTime;
    std::int64_t _expire = 0;  // Unix seconds of the sale's end; 0 without one
    platform::tween::TweenHandle _selectTweener;
};

}  // namespace features::shop::ShopV2
