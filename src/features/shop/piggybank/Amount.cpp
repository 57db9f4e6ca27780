/*
 * Keeps one reward in two labels, a selected and an unselected one, and writes each chip text to
 * both, so that switching between them only changes which one is visible. SetAmount shows the
 * start value and, if the end differs, waits CountDelay seconds before AmountAnimation counts up
 * to it. The delayed call and the tween both reach the component through a Ref and do nothing once
 * it is gone.
 */
#include "features/shop/piggybank/Amount.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Action.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::shop::Piggybank {

namespace {

std::string ShortChips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true, true);
}

}  // namespace

void Amount::Select() {
    if (auto* text = selected.Get()) {
        text->GetObject().SetActive(true);
    }
    if (auto* text = unselected.Get()) {
        text->GetObject().SetActive(false);
    }
}

void Amount::Deselect() {
    if (auto* text = selected.Get()) {
        text->GetObject().SetActive(false);
    }
    if (auto* text = unselected.Get()) {
        text->GetObject().SetActive(true);
    }
}

void Amount::Write(const std::string& text) {
    // Either label may be unset; the other one still gets the text.
    for (auto* label : {unselected.Get(), selected.Get()}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void Amount::SetAmount(std::int64_t start, std::int64_t end) {
    const std::string text = ShortChips(start);
    if (start == end) {
        Write(text);
        return;
    }
    // The tags stay only until the count writes its first value, because AmountAnimation passes
    // plain text to Write.
    Write("<s>" + text + "</s>");
    const platform::engine::Ref<Amount> self(*this);
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self, start, end] {
        if (auto* amount = self.Get()) {
            amount->AmountAnimation(start, end);
        }
    }),
                                              CountDelay);
}

void Amount::AmountAnimation(std::int64_t start, std::int64_t end) {
    const platform::engine::Ref<Amount> self(*this);
    // The handle is kept so that OnDestroy can stop a count that is still running.
    _count = foundation::GelvUtils::TweenBetween(
        start, end, CountSeconds, platform::tween::Ease::OutQuad, [self](std::int64_t value) {
            if (auto* amount = self.Get()) {
                amount->Write(ShortChips(value));
            }
        });
}

void Amount::OnDestroy() {
    if (_count.IsActive()) {
        _count.Kill();
    }
}

}  // namespace features::shop::Piggybank
