/*
 * Writes a prize amount to the label and fades the highlighter's alpha. The handle in _fade ties a
 * fade's life together: StartFade sets it, the completion callback empties it, and OnDestroy kills
 * a fade that is still active before the base class's OnDestroy runs.
 */
#include "ui/PrizeWheelField.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"

namespace ui {

void PrizeWheelField::SetPrizeAmount(std::int64_t amount) {
    _prizeAmount = amount;
    if (text) {
        // The short form starts one above the limit: 999,999,999 passes false here, 1,000,000,000
        // passes true.
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount, false,
                                                                     amount > LongestFullAmount));
    }
}

void PrizeWheelField::StartFade() {
    // The callbacks hold weak references, so a step that comes after the highlighter or this field
    // has gone does nothing.
    const platform::engine::Ref<foundation::SkinableImage> image(highlighter);
    const platform::engine::Ref<PrizeWheelField> self(this);
    _fade = platform::tween::Tweens::Float(highlightColor.a, 0, highlightDuration,
                                           [image](double alpha) {
                                               if (auto* target = image.Get()) {
                                                   target->SetAlpha(alpha);
                                               }
                                           })
                .OnComplete([self] {
                    if (auto* field = self.Get()) {
                        field->_fade = {};
                    }
                });
}

void PrizeWheelField::OnDestroy() {
    if (_fade.IsActive()) {
        _fade.Kill();
    }
    Component::OnDestroy();
}

}  // namespace ui
