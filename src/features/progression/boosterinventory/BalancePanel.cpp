/*
 * Writes wallet amounts with the layout group switched off until the next frame, and slides the
 * panel in with a tween on its anchored x.
 */
#include "features/progression/boosterinventory/BalancePanel.h"

#include "foundation/Action.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::progression::BoosterInventoryV2 {

void BalancePanel::RelayoutNextFrame(platform::engine::Component& host,
                                     foundation::SkinableText& text,
                                     platform::ui::LayoutGroup* layout, const std::string& value) {
    if (layout) {
        layout->SetEnabled(false);
    }
    text.SetText(value);
    if (layout) {
        foundation::ExtensionMethods::DelayActionByFrame(
            host, foundation::Action([group = platform::engine::Ref(*layout)] {
                if (auto* live = group.Get()) {
                    live->SetEnabled(true);
                }
            }));
    }
}

void BalancePanel::SetBalance(const std::string& balance) {
    if (text) {
        RelayoutNextFrame(*this, *text, GetObject().GetComponent<platform::ui::LayoutGroup>(),
                          balance);
    }
}

void BalancePanel::SlideIn() {
    auto& rect = platform::ui::EnsureRect(GetObject());
    // Jumps to x 290 before the tween is made, so each call slides from the start; y is read back
    // and stays as placed.
    rect.SetAnchoredPosition({SlideFromX, rect.AnchoredPosition().y});
    // OutBack carries the panel a little past -221.5 before it settles there.
    platform::tween::Tweens::To<platform::engine::Vector2>(
        [&rect] { return rect.AnchoredPosition(); },
        [&rect](platform::engine::Vector2 p) { rect.SetAnchoredPosition(p); },
        {SlideToX, rect.AnchoredPosition().y}, SlideSeconds)
        .SetEase(platform::tween::Ease::OutBack)
        .SetTarget(rect);
}

}  // namespace features::progression::BoosterInventoryV2
