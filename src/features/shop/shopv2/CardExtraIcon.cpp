/*
 * Switches one reward entry between a small folded icon and a row with labels and divider.
 * SetExtra fills the entry and folds it; ShowDetails unfolds it after a delay, and HideDetails
 * folds it at once. Both clear the component's pending delayed actions, so the last call wins.
 */
#include "features/shop/shopv2/CardExtraIcon.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::ShopV2 {

void CardExtraIcon::SetExtra(const core::network::ShopInitDataResponse::ShopPackExtra& extra) {
    SetReward(core::data::RewardHelper::ToReward(extra));
    HideDetails();
}

void CardExtraIcon::SetDetailsActive(bool active) {
    _detailsShown = active;
    // Either label may be missing, so each is checked on its own.
    for (auto* label : {Amount(), ItemName()}) {
        if (label) {
            label->GetObject().SetActive(active);
        }
    }
    if (auto* line = divider.Get()) {
        line->SetActive(active);
    }
}

void CardExtraIcon::HideDetails() {
    if (auto* image = Icon()) {
        auto& transform = image->GetObject().GetTransform();
        transform.SetLocalEulerAngles({0, 0, 0});
        transform.SetLocalScale({FoldedScale, FoldedScale, 1});
    }
    SetDetailsActive(false);
    // Without this, a ShowDetails still waiting for its delay would bring the labels back on a
    // folded entry.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

void CardExtraIcon::ShowDetails() {
    if (auto* image = Icon()) {
        image->GetObject().SetActive(false);
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    // The first entry (index 0) waits 0.2 s, the fourth (index 3) 0.5 s.
    const double delay = 0.2 + 0.1 * static_cast<double>(GetObject().SiblingIndex());
    foundation::ExtensionMethods::DelayAction(
        *this,
        [this] {
            if (auto* image = Icon()) {
                image->GetObject().SetActive(true);
            }
            SetDetailsActive(true);
            core::l10n::CoreExtensionMethods::PlayChildrenAnimations(GetObject(), ExpandAnimationId,
                                                                     false);
        },
        delay);
}

// Only the width and the x position change; height and y stay as the divider already has them.
void CardExtraIcon::AdjustDivider(double width, double x) {
    if (auto* line = divider.Get()) {
        auto& rect = platform::ui::EnsureRect(*line);
        rect.SetSizeDelta({width, rect.SizeDelta().y});
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
}

}  // namespace features::shop::ShopV2
