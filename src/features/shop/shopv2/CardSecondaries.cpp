/*
 * Shows a shop card's extras either as a folded row of small icons or as an unfolded, scrollable
 * column. Initialize sets up the folded look, sizes the row and creates the icons. OnTap flips
 * _isExpanded and drives the rest from it: masks, hit areas, fades, layout, and a tween of the
 * component's own height, after which the arrow comes back. Expand and Collapse go through OnTap
 * too, so that flag is the one place that holds the state.
 */
#include "features/shop/shopv2/CardSecondaries.h"

#include <algorithm>

#include "features/shop/shopv2/CardExtraIcon.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace features::shop::ShopV2 {

namespace {

using platform::tween::Tweens;

constexpr platform::engine::Vector2 UnfoldedArrow{-16.6, 119};
constexpr platform::engine::Vector2 FoldedArrow{-28.39, 0};

// Starts from the current alpha, so a tap in the middle of a fade doesn't make the group jump.
void FadeTo(platform::ui::CanvasGroup& group, double alpha, double seconds) {
    Tweens::Float(group.Alpha(), alpha, seconds, [&group](double v) {
        group.SetAlpha(v);
    }).SetTarget(group);
}

}  // namespace

void CardSecondaries::Initialize(const Extras& extras, CardSize cardSize, bool hideAll) {
    _cardSize = cardSize;
    if (auto* clip = mask.Get()) {
        clip->SetEnabled(true);
    }
    SetScrollingEnabled(false);
    if (auto* content = Content()) {
        content->SetSizeDelta({content->SizeDelta().x, expandingRange.x});
    }
    if (auto* attached = attachedObject.Get()) {
        attached->SetParent(&GetObject(), true);
    }
    if (auto* area = expandHitArea.Get()) {
        area->SetActive(true);
    }
    if (auto* area = collapseHitArea.Get()) {
        area->SetActive(false);
    }
    // Must come before GenerateExtra, which takes the divider width of big cards from _width.
    UpdateSize(extras.size());
    GenerateExtra(extras, hideAll);
}

// Without dynamicSize nothing is computed: _width and _sizeUpdated keep their values, and
// SetVerticalLayout then uses the default padding even on a big card.
void CardSecondaries::UpdateSize(std::size_t count) {
    if (!dynamicSize) {
        return;
    }
    // Extras beyond collapsedAmount don't widen the row: with a collapsedAmount of 3, five extras
    // count as three. _width keeps the unclamped result, and only the rectangle is clamped to
    // collapsingRange.
    double width =
        static_cast<double>(std::min<std::size_t>(count, collapsedAmount)) * IconStep + WidthBase;
    if (_cardSize == CardSize::Big) {
        width -= BigCardWidthCut;
    }
    _width = width;
    _sizeUpdated = true;
    auto& rect = OwnRect();
    rect.SetSizeDelta(
        {std::clamp(width, collapsingRange.x, collapsingRange.y), rect.SizeDelta().y});
}

void CardSecondaries::GenerateExtra(const Extras& extras, bool hideAll) {
    auto* content = Content();
    if (extras.empty() || !content || !extraIconPrefab) {
        return;
    }
    for (std::size_t i = 0; i < extras.size(); ++i) {
        auto& object =
            platform::engine::Instantiate(extraIconPrefab, "ExtraIcon", &content->GetObject());
        auto* icon = object.GetComponent<CardExtraIcon>();
        if (!icon) {
            continue;
        }
        icon->SetExtra(extras[i]);
        if (_cardSize == CardSize::Big) {
            icon->AdjustDivider(_width * 0.8, 85);
        }
        // Kept in the order of the extras, because OnCollapse shows the first collapsedAmount
        // entries by index.
        _extraItems.push_back(icon);
        // Every icon is created now even if it stays hidden; OnExpand later only has to switch it
        // on.
        object.SetActive(!hideAll && static_cast<int>(i) < collapsedAmount);
    }
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void CardSecondaries::OnTap() {
    // Flipped before anything else, since OnCollapse returns at once while the flag still says
    // expanded.
    _isExpanded = !_isExpanded;
    auto* arrow = expandBtn.Get();
    if (arrow) {
        // Hidden while the height changes; the tween's completion shows it again at its new place.
        arrow->SetActive(false);
    }
    if (auto* content = Content()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }
    double target = expandingRange.x;
    platform::engine::Vector2 arrowPlace = FoldedArrow;
    if (_isExpanded) {
        // Clipping passes from the component's own mask to the viewport's, and back again on
        // folding.
        if (mask.Get()) {
            mask->SetEnabled(false);
            SetViewportMask(true);
        }
        if (auto* area = expandHitArea.Get()) {
            area->SetActive(false);
        }
        if (auto* area = collapseHitArea.Get()) {
            area->SetActive(true);
        }
        for (auto& group : fadeObjects) {
            if (auto* g = group.Get()) {
                FadeTo(*g, 0, expandingSpeed);
            }
        }
        OnExpand();
        arrowPlace = UnfoldedArrow;
        target = expandingRange.y;
    } else {
        if (auto* area = expandHitArea.Get()) {
            area->SetActive(true);
        }
        if (auto* area = collapseHitArea.Get()) {
            area->SetActive(false);
        }
        for (auto& group : fadeObjects) {
            if (auto* g = group.Get()) {
                FadeTo(*g, 1, expandingSpeed);
            }
        }
        if (mask.Get()) {
            mask->SetEnabled(true);
            SetViewportMask(false);
        }
        // Runs before the height tween starts, so the icons are already folded while the frame is
        // still shrinking.
        OnCollapse();
    }
    if (arrow) {
        platform::ui::EnsureRect(*arrow).SetAnchoredPosition(arrowPlace);
    }
    auto& rect = OwnRect();
    // Ends a height tween still running from an earlier tap, which would otherwise pull against
    // the new one. The new tween starts from the height reached so far.
    Tweens::Kill(rect);
    platform::engine::Ref<CardSecondaries> self(this);
    // Copied at the tap, so the arrow's final turn belongs to this tween even if the flag changes
    // later.
    const bool unfolded = _isExpanded;
    Tweens::To<double>([&rect] { return rect.SizeDelta().y; },
                       [&rect](double h) {
                           rect.SetSizeDelta({rect.SizeDelta().x, h});
                       },
                       target, expandingSpeed)
        .SetTarget(rect)
        .SetEase(expandingEase)
        .OnComplete([self, unfolded] {
            auto* secondaries = self.Get();
            auto* button = secondaries ? secondaries->expandBtn.Get() : nullptr;
            if (!button) {
                return;
            }
            button->SetActive(true);
            auto& transform = button->GetTransform();
            // The arrow grows from nothing while it turns, to 180 degrees when unfolded and to 0
            // when folded.
            transform.SetLocalScale({0, 0, 1});
            platform::tween::Rotate(transform, {0, 0, unfolded ? 180.0 : 0.0}, ArrowTurnSeconds);
            platform::tween::Scale(transform, 1.0, ArrowTurnSeconds);
        });
}

// Does nothing when already unfolded, so repeated calls are harmless; a bare OnTap would fold the
// list again.
void CardSecondaries::Expand() {
    if (!_isExpanded) {
        OnTap();
    }
}

void CardSecondaries::Collapse() {
    if (_isExpanded) {
        OnTap();
    }
}

void CardSecondaries::OnExpand() {
    for (auto* icon : _extraItems) {
        // Also switches on the entries that the folded row hides, before ShowDetails starts their
        // staggered appearance.
        icon->GetObject().SetActive(true);
        icon->ShowDetails();
    }
    SetVerticalLayout(10);
    SetScrollingEnabled(true);
}

void CardSecondaries::OnCollapse() {
    if (_isExpanded) {
        return;
    }
    for (std::size_t i = 0; i < _extraItems.size(); ++i) {
        _extraItems[i]->GetObject().SetActive(static_cast<int>(i) < collapsedAmount);
        _extraItems[i]->HideDetails();
    }
    // The fitter has to be off before SetHorizontalLayout sets the folded height, or it could
    // resize the content again.
    SetScrollingEnabled(false);
    SetHorizontalLayout();
}

void CardSecondaries::SetVerticalLayout(double topPadding) {
    auto* content = Content();
    if (!content) {
        return;
    }
    // The two layout groups would both place the same children, so one is disabled before the
    // other is enabled.
    LayoutOf<platform::ui::HorizontalLayoutGroup>(content->GetObject()).SetEnabled(false);
    auto& layout = LayoutOf<platform::ui::VerticalLayoutGroup>(content->GetObject());
    layout.SetEnabled(true);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperLeft);
    layout.SetSpacing(0);
    double left = DefaultLeftPadding;
    // A big card with 4 extras gets 45, one with 5 or more gets 80. The default stays for other
    // sizes and when UpdateSize computed no width.
    if (_cardSize == CardSize::Big && _sizeUpdated) {
        const std::size_t n = _extraItems.size();
        left = n < 3 ? 20 : n == 3 ? 18 : n == 4 ? 45 : 80;
    }
    layout.SetPadding({.left = left, .right = 0, .top = topPadding, .bottom = 0});
}

void CardSecondaries::SetHorizontalLayout() {
    auto* content = Content();
    if (!content) {
        return;
    }
    content->SetSizeDelta({content->SizeDelta().x, FoldedContentHeight});
    LayoutOf<platform::ui::VerticalLayoutGroup>(content->GetObject()).SetEnabled(false);
    auto& layout = LayoutOf<platform::ui::HorizontalLayoutGroup>(content->GetObject());
    layout.SetEnabled(true);
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleLeft);
    layout.SetSpacing(7.39);
    layout.SetPadding({.left = 22, .right = 0, .top = 0, .bottom = 0});
}

// Adds the group on first use with child control and forced expansion off, so the icons keep their
// own size. A group already present keeps its settings.
template <class Layout>
Layout& CardSecondaries::LayoutOf(platform::engine::Object& content) {
    auto* layout = content.GetComponent<Layout>();
    if (!layout) {
        layout = &content.AddComponent<Layout>();
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
    }
    return *layout;
}

// Scrolling and fitting go together: the folded row neither scrolls nor adapts its size to the
// content.
void CardSecondaries::SetScrollingEnabled(bool enabled) {
    if (auto* view = scroll.Get()) {
        view->SetEnabled(enabled);
    }
    if (auto* content = Content()) {
        if (auto* fitter = content->GetObject().GetComponent<platform::ui::ContentSizeFitter>()) {
            fitter->SetEnabled(enabled);
        }
    }
}

void CardSecondaries::SetViewportMask(bool enabled) {
    auto* view = scroll.Get();
    auto* viewport = view ? view->Viewport() : nullptr;
    if (!viewport) {
        return;
    }
    if (auto* clip = viewport->GetObject().GetComponent<platform::ui::RectMask2D>()) {
        clip->SetEnabled(enabled);
    }
    if (auto* image = viewport->GetObject().GetComponent<platform::ui::Image>()) {
        image->SetEnabled(enabled);
    }
}

// Null when no scroll view is set, so the callers check it before each use.
platform::ui::RectTransform* CardSecondaries::Content() const {
    auto* view = scroll.Get();
    return view ? view->Content() : nullptr;
}

platform::ui::CanvasGroup* CardSecondaries::ContentGroup() const {
    auto* content = Content();
    return content ? content->GetObject().GetComponent<platform::ui::CanvasGroup>() : nullptr;
}

platform::ui::RectTransform& CardSecondaries::OwnRect() {
    return platform::ui::EnsureRect(GetObject());
}

}  // namespace features::shop::ShopV2
