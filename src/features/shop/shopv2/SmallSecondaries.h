#pragma once
// SmallSecondaries: the extras of a Small shop card (namespace features::shop::ShopV2): every
// extra as a small icon, unfolded by the expand button to show their details. A card without
// extras hides the whole object.
//
// Rules: main thread only.

#include <vector>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/tween/Ease.h"

namespace platform::ui {
class CanvasGroup;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
}

namespace features::shop::ShopV2 {

class CardExtraIcon;

class SmallSecondaries : public platform::engine::Component {
public:
    using Extras = std::vector<core::network::ShopInitDataResponse::ShopPackExtra>;

    // --- Set in the scene
    platform::engine::TemplateBuilder extraIconPrefab;
    platform::engine::Ref<platform::ui::ScrollRect> scroll;
    double expandingSpeed = 0.3;
    double expandingSize = 200;
    platform::tween::Ease expandingEase = platform::tween::Ease::OutQuad;
    platform::engine::Ref<ui::DefaultButton> expandBtn;
    platform::engine::Ref<ui::DefaultButton> collapseBtn;
    platform::engine::Ref<platform::engine::Object> expandHitArea;
    platform::engine::Ref<platform::engine::Object> collapseHitArea;
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> fadeObjects;

    void Initialize(const Extras& extras);
    void OnTap();
    void Expand();
    void Collapse();

    const std::vector<CardExtraIcon*>& ExtraItems() const { return _extraItems; }
    bool IsExpanded() const { return _isExpanded; }

private:
    void GenerateExtra(const Extras& extras);

    std::vector<CardExtraIcon*> _extraItems;
    bool _isExpanded = false;
};

}  // namespace features::shop::ShopV2
