#pragma once
// CardSecondaries: the fold-out list of a Medium or Big shop card's extras (namespace
// features::shop::ShopV2). Folded, a row of at most collapsedAmount small icons; a tap on the
// arrow unfolds every extra with icon, amount and name, one below the other, and the next tap
// folds it back. TextSecondaries and SpinsCardSecondaries derive from it.
//
//   secondaries.Initialize(pack.Extras, ShopCardSize::Medium, false);   // once, by the card
//   secondaries.OnTap();                                                 // bound to the areas
//
// State. Folded (initial) and unfolded, switched only by OnTap. While a fold tween runs the
// arrow is hidden; a tap during it flips the state again and tweens back from the current
// height. The icons are made once, at Initialize, and live with the card.
//
// Layouts. The scroll content carries one vertical (unfolded) and one horizontal (folded)
// layout; the one not in use is disabled.
//
// Rules: main thread only.

#include <vector>

#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::ui {
class CanvasGroup;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectMask2D;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace platform::ui

namespace features::shop::ShopV2 {

class CardExtraIcon;

class CardSecondaries : public platform::engine::Component {
public:
    using Extras = std::vector<core::network::ShopInitDataResponse::ShopPackExtra>;
    using CardSize = core::network::ShopInitDataResponse::PackData::ShopCardSize;

    static constexpr double DefaultLeftPadding = 20;
    static constexpr double IconStep = 69;
    static constexpr double WidthBase = 100;
    static constexpr double BigCardWidthCut = 54;
    static constexpr double FoldedContentHeight = 74;
    static constexpr double ArrowTurnSeconds = 0.25;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> scroll;
    platform::engine::TemplateBuilder extraIconPrefab;
    int collapsedAmount = 2;
    bool dynamicSize = false;
    double expandingSpeed = 0.3;
    platform::tween::Ease expandingEase = platform::tween::Ease::OutQuad;
    // x: the folded height, y: the unfolded height.
    platform::engine::Vector2 expandingRange{74, 300};
    // x: the least, y: the greatest folded width.
    platform::engine::Vector2 collapsingRange{100, 300};
    platform::engine::Ref<platform::engine::Object> expandBtn;
    platform::engine::Ref<platform::engine::Object> expandHitArea;
    platform::engine::Ref<platform::engine::Object> collapseHitArea;
    platform::engine::Ref<platform::ui::RectMask2D> mask;
    platform::engine::Ref<platform::engine::Object> attachedObject;
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> fadeObjects;

    virtual void Initialize(const Extras& extras, CardSize cardSize, bool hideAll);
    void OnTap();
    void Expand();
    void Collapse();

    const std::vector<CardExtraIcon*>& ExtraItems() const { return _extraItems; }
    platform::ui::ScrollRect* Scrolling() const { return scroll.Get(); }
    bool IsExpanded() const { return _isExpanded; }
    double CollapsedWidth() const { return _width; }

protected:
    virtual void OnExpand();
    virtual void OnCollapse();

    void UpdateSize(std::size_t count);
    void GenerateExtra(const Extras& extras, bool hideAll);
    void SetVerticalLayout(double topPadding);
    void SetHorizontalLayout();
    void SetScrollingEnabled(bool enabled);
    platform::ui::RectTransform* Content() const;
    platform::ui::CanvasGroup* ContentGroup() const;
    platform::ui::RectTransform& OwnRect();

    CardSize _cardSize{};
    std::vector<CardExtraIcon*> _extraItems;
    bool _isExpanded = false;
    double _width = 0;
    bool _sizeUpdated = false;

private:
    void SetViewportMask(bool enabled);
    template <class Layout>
    Layout& LayoutOf(platform::engine::Object& content);
};

}  // namespace features::shop::ShopV2
