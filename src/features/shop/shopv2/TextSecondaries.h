#pragma once
// TextSecondaries: secondaries with a short text block while folded and a long one while
// unfolded (namespace features::shop::ShopV2); the subscription card writes the texts. Folded,
// no extra icon shows.
//
// Rules: main thread only.

#include "features/shop/shopv2/CardSecondaries.h"

namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class TextSecondaries : public CardSecondaries {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> collapsedCg;
    platform::engine::Ref<ui::LocalizedText> shortDescription;
    platform::engine::Ref<platform::ui::CanvasGroup> expandedCg;
    platform::engine::Ref<ui::LocalizedText> longDescription;

    void Initialize(const Extras& extras, CardSize cardSize, bool hideAll) override;

protected:
    void OnExpand() override;
    void OnCollapse() override;
};

}  // namespace features::shop::ShopV2
