/*
 * Shows the prize ladder: which fields are secured and where the marker stands. SetupBar sets the
 * whole bar from a list of prizes, while SetSafeField and MoveIndicatorToPosition apply the
 * changes of a single spin. Both ways end in PlaceIndicator, which jumps or glides, and in the
 * fields' opacity tweens. An index without a field is ignored.
 */
#include "features/leagues/myrudevav/WinBar.h"

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace features::leagues::MyRudevav {

namespace {

constexpr double FadeSeconds = 0.5;

}  // namespace

void WinField::SetAmountText(const std::string& text) {
    if (auto* label = amountLabel.Get()) {
        label->SetText(text);
    }
}

void WinField::SetIsSafe(bool safe) {
    _safe = safe;
    FadeIn();
    if (auto* fill = payoutFill.Get()) {
        fill->SetActive(safe);
    }
}

void WinField::FadeIn() {
    FadeTo(1);
}

void WinField::FadeOut() {
    FadeTo(0.5);
}

void WinField::FadeTo(double alpha) {
    auto* canvas = group.Get();
    if (!canvas) {
        return;
    }
    // The tween runs on after this call, so it holds a Ref and checks it at each step. It starts
    // from the current opacity, so a fade begun in the middle of another doesn't jump.
    const platform::engine::Ref<platform::ui::CanvasGroup> target(canvas);
    platform::tween::Tweens::Float(canvas->Alpha(), alpha, FadeSeconds, [target](double value) {
        if (auto* g = target.Get()) {
            g->SetAlpha(value);
        }
    }).SetTarget(*canvas);
}

WinField* WinBar::Field(int index) const {
    if (index < 0 || index >= static_cast<int>(winFields.size())) {
        return nullptr;
    }
    return winFields[static_cast<std::size_t>(index)].Get();
}

void WinBar::SetupBar(const std::vector<InitResponse::DrawPrize>& prizes) {
    for (int i = 0; i < static_cast<int>(winFields.size()); ++i) {
        auto* field = Field(i);
        if (!field || i >= static_cast<int>(prizes.size())) {
            continue;
        }
        const auto& prize = prizes[static_cast<std::size_t>(i)];
        field->SetAmountText(prize.AmountText);
        if (prize.Possible) {
            // Duration 0 places the marker without a tween and so without its completion step; the
            // field is therefore faded in here.
            PlaceIndicator(i, 0);
            field->FadeIn();
        }
        if (prize.Current) {
            // Securing a prize secures all below it: a current prize at index 2 marks fields 2, 1
            // and 0.
            for (int j = i; j >= 0; --j) {
                if (auto* safe = Field(j)) {
                    safe->SetIsSafe(true);
                }
            }
        }
    }
}

void WinBar::SetSafeField(int index) {
    if (auto* field = Field(index)) {
        field->SetIsSafe(true);
    }
}

void WinBar::MoveIndicatorToPosition(int index) {
    auto* target = Field(index);
    if (!target) {
        return;
    }
    // With index 2 of five, fields 2 to 4 go to half opacity; field 2 returns to full when the
    // marker arrives.
    for (int i = index; i < static_cast<int>(winFields.size()); ++i) {
        if (auto* field = Field(i)) {
            field->FadeOut();
        }
    }
    PlaceIndicator(index, FadeSeconds);
}

void WinBar::PlaceIndicator(int index, double duration) {
    // Recorded before the checks, so IndicatorField() follows the request even without a marker.
    _indicatorField = index;
    auto* marker = indicator.Get();
    auto* field = Field(index);
    if (!marker || !field) {
        return;
    }
    const auto position = field->GetObject().GetTransform().LocalPosition();
    if (duration <= 0) {
        marker->GetTransform().SetLocalPosition(position);
        return;
    }
    const platform::engine::Ref<WinField> arrived(field);
    platform::tween::Move(marker->GetTransform(), position, duration)
        .SetEase(platform::tween::Ease::InOutQuad)
        .OnComplete([arrived] {
            if (auto* f = arrived.Get()) {
                f->FadeIn();
            }
        });
}

}  // namespace features::leagues::MyRudevav
