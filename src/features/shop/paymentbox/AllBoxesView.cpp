/*
 * Takes over the chest objects it is given, parents them to the grid and reveals them once the
 * layout has settled. Awake makes the viewport transparent, so the chests stay unseen until
 * Arrange has sized the grid and scrolled, and then fades them in.
 */
#include "features/shop/paymentbox/AllBoxesView.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"

namespace features::shop::PaymentBox {

platform::ui::CanvasGroup* AllBoxesView::ViewPortOpacity() {
    // The group is looked up on first use, or added if the viewport has none, and then kept; a
    // null result means there is no scroll view or no viewport.
    if (auto* group = _viewPortOpacity.Get()) {
        return group;
    }
    auto* view = scroll.Get();
    auto* port = view && view->Viewport() ? &view->Viewport()->GetObject() : nullptr;
    if (!port) {
        return nullptr;
    }
    auto* group = port->GetComponent<platform::ui::CanvasGroup>();
    _viewPortOpacity = group ? *group : port->AddComponent<platform::ui::CanvasGroup>();
    return _viewPortOpacity.Get();
}

void AllBoxesView::Awake() {
    if (auto* group = ViewPortOpacity()) {
        group->SetAlpha(0);
    }
}

void AllBoxesView::AddChildren(const std::vector<platform::engine::Object*>& objects) {
    const int count = static_cast<int>(objects.size());
    if (auto* text = boxesAmount.Get()) {
        text->SetTranslationSlug(count > 1 ? "paymentbox.chests" : "paymentbox.chest");
        text->SetReplacements("amount", std::to_string(count), "", "");
    }
    for (auto* object : objects) {
        object->SetParent(grid.Get(), false);
    }
    StartRoutine(Arrange(count));
}

platform::engine::Routine AllBoxesView::Arrange(int count) {
    co_await platform::engine::WaitForEndOfFrame{};
    if (auto* holder = grid.Get()) {
        auto& rect = platform::ui::EnsureRect(*holder);
        // The division rounds up: 7 chests give (7 + 2) / 3 = 3 rows and, with the default sizes,
        // a height of 3 * 260 + 40 = 820.
        const int rows = (count + Columns - 1) / Columns;
        rect.SetSizeDelta({rect.SizeDelta().x, rows * boxHeight + extraSpacing});
    }
    co_await platform::engine::WaitForEndOfFrame{};
    if (auto* view = scroll.Get()) {
        view->SetNormalizedPosition({1, 1});
    }
    if (auto* group = ViewPortOpacity()) {
        // The tween outlives this routine, so its callback holds a Ref and does nothing once the
        // group is gone.
        const platform::engine::Ref<platform::ui::CanvasGroup> target(*group);
        platform::tween::Tweens::Float(group->Alpha(), 1, FadeSeconds, [target](double alpha) {
            if (auto* live = target.Get()) {
                live->SetAlpha(alpha);
            }
        }).SetTarget(*group);
    }
}

}  // namespace features::shop::PaymentBox
