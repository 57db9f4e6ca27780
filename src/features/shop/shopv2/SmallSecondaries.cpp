/*
 * Builds a card's extra icons once and then folds or unfolds them on each tap. Initialize wires
 * both buttons to the same OnTap, sets the folded look and fills the scroll content; Expand and
 * Collapse go through OnTap too, so _isExpanded changes in one place. Each toggle fades the
 * covered objects, switches the icons' details and animates the height of the scroll view, and the
 * button for the way back appears only when that animation ends.
 */
#include "features/shop/shopv2/SmallSecondaries.h"

#include "features/shop/shopv2/CardExtraIcon.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/DefaultButton.h"

namespace features::shop::ShopV2 {

namespace {

using platform::tween::Tweens;

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetActive(const platform::engine::Ref<ui::DefaultButton>& button, bool active) {
    if (auto* target = button.Get()) {
        target->GetObject().SetActive(active);
    }
}

}  // namespace

void SmallSecondaries::Initialize(const Extras& extras) {
    // The handlers hold a Ref instead of a bare this, so a tap that arrives after the component is
    // gone finds null and does nothing.
    platform::engine::Ref<SmallSecondaries> self(this);
    for (auto* button : {expandBtn.Get(), collapseBtn.Get()}) {
        if (button) {
            button->Clicked.Subscribe([self] {
                if (auto* secondaries = self.Get()) {
                    secondaries->OnTap();
                }
            });
        }
    }
    SetActive(collapseBtn, false);
    SetActive(expandHitArea, true);
    SetActive(collapseHitArea, false);
    GenerateExtra(extras);
}

void SmallSecondaries::GenerateExtra(const Extras& extras) {
    if (extras.empty()) {
        SetActive(expandHitArea, false);
        SetActive(collapseHitArea, false);
        GetObject().SetActive(false);
        return;
    }
    auto* view = scroll.Get();
    auto* content = view ? view->Content() : nullptr;
    // With extras but no scroll content or icon prefab, no icons are made and the object stays
    // visible.
    if (!content || !extraIconPrefab) {
        return;
    }
    for (const auto& extra : extras) {
        auto& object =
            platform::engine::Instantiate(extraIconPrefab, "ExtraIcon", &content->GetObject());
        if (auto* icon = object.GetComponent<CardExtraIcon>()) {
            icon->SetExtra(extra);
            // Only objects that carry a CardExtraIcon are remembered; OnTap walks this list
            // without null checks.
            _extraItems.push_back(icon);
        }
    }
    // Puts the list back at its top and keeps the horizontal position; OnTap does the same on each
    // toggle.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void SmallSecondaries::OnTap() {
    _isExpanded = !_isExpanded;
    auto* view = scroll.Get();
    if (auto* content = view ? view->Content() : nullptr) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }
    for (auto& group : fadeObjects) {
        if (auto* g = group.Get()) {
            // Starts from the current alpha, so a tap in mid-fade continues from what is on
            // screen. Unfolding goes to 0, folding back to 1.
            Tweens::Float(g->Alpha(), _isExpanded ? 0 : 1, expandingSpeed, [g](double v) {
                g->SetAlpha(v);
            }).SetTarget(*g);
        }
    }
    // Hides the button just used; its counterpart stays hidden until OnComplete below. The hit
    // areas, by contrast, swap at once.
    SetActive(_isExpanded ? expandBtn : collapseBtn, false);
    SetActive(expandHitArea, !_isExpanded);
    SetActive(collapseHitArea, _isExpanded);
    for (auto* icon : _extraItems) {
        if (_isExpanded) {
            icon->ShowDetails();
        } else {
            icon->HideDetails();
        }
    }
    if (!view) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(view->GetObject());
    // Stops a height animation still running from an earlier tap, so that two of them do not pull
    // the same rect towards different heights.
    Tweens::Kill(rect);
    platform::engine::Ref<SmallSecondaries> self(this);
    // The direction of this tap is copied, so the completion shows the button that fits this
    // animation. With the defaults, unfolding runs to height 200 in 0.3 and then shows
    // collapseBtn; folding runs to 0 and shows expandBtn.
    const bool unfolded = _isExpanded;
    Tweens::To<double>([&rect] { return rect.SizeDelta().y; },
                       [&rect](double h) {
                           rect.SetSizeDelta({rect.SizeDelta().x, h});
                       },
                       unfolded ? expandingSize : 0.0, expandingSpeed)
        .SetTarget(rect)
        .SetEase(expandingEase)
        .OnComplete([self, unfolded] {
            if (auto* secondaries = self.Get()) {
                SetActive(unfolded ? secondaries->collapseBtn : secondaries->expandBtn, true);
            }
        });
}

// Does nothing when already unfolded, because OnTap is a toggle and would fold the list again.
void SmallSecondaries::Expand() {
    if (!_isExpanded) {
        OnTap();
    }
}

void SmallSecondaries::Collapse() {
    if (_isExpanded) {
        OnTap();
    }
}

}  // namespace features::shop::ShopV2
