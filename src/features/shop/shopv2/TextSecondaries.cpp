/*
 * Swaps two canvas groups, one for each state of the card, and fades in the one that becomes
 * active. Initialize sets the folded state before handing over to the base class, and OnExpand and
 * OnCollapse then move between the two. The extra icons and the scrolling follow the same switch.
 */
#include "features/shop/shopv2/TextSecondaries.h"

#include "features/shop/shopv2/CardExtraIcon.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::shop::ShopV2 {

namespace {

using platform::tween::Tweens;

void TextSecondariesShow(platform::ui::CanvasGroup* group, bool active, double alpha) {
    if (group) {
        group->GetObject().SetActive(active);
        group->SetAlpha(alpha);
    }
}

void FadeTo(platform::ui::CanvasGroup* group, double alpha, double seconds) {
    if (group) {
        Tweens::Float(group->Alpha(), alpha, seconds, [group](double v) {
            group->SetAlpha(v);
        }).SetTarget(*group);
    }
}

}  // namespace

void TextSecondaries::Initialize(const Extras& extras, CardSize cardSize, bool hideAll) {
    TextSecondariesShow(collapsedCg.Get(), true, 1);
    TextSecondariesShow(expandedCg.Get(), false, 0);
    CardSecondaries::Initialize(extras, cardSize, hideAll);
}

void TextSecondaries::OnExpand() {
    // Undoes the fade to 0 that OnCollapse starts on this group.
    if (auto* group = ContentGroup()) {
        group->SetAlpha(1);
    }
    TextSecondariesShow(collapsedCg.Get(), false, 0);
    // Alpha 0 gives the fade below its start, as FadeTo runs from the group's current alpha.
    TextSecondariesShow(expandedCg.Get(), true, 0);
    FadeTo(expandedCg.Get(), 1, expandingSpeed);
    for (auto* icon : _extraItems) {
        icon->GetObject().SetActive(true);
        icon->ShowDetails();
    }
    SetVerticalLayout(30);
    SetScrollingEnabled(true);
}

void TextSecondaries::OnCollapse() {
    FadeTo(ContentGroup(), 0, expandingSpeed * 0.5);
    TextSecondariesShow(expandedCg.Get(), false, 0);
    // Keeps the current alpha as the start of the fade: 0 after OnExpand, 1 if Initialize ran
    // last.
    TextSecondariesShow(collapsedCg.Get(), true, collapsedCg.Get() ? collapsedCg->Alpha() : 0);
    FadeTo(collapsedCg.Get(), 1, expandingSpeed);
    for (auto* icon : _extraItems) {
        icon->GetObject().SetActive(false);
    }
    SetScrollingEnabled(false);
    SetHorizontalLayout();
}

}  // namespace features::shop::ShopV2
