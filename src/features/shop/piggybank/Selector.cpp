/*
 * Keeps the marker, the highlighted amount and the selected stage number in step. Init sets the
 * upper limit, fills in the rewards and quietly picks the highest completed stage;
 * SetMarkerToPosition later moves the choice, plays the sounds and raises SelectionChanged. Stages
 * count from 1 and the vectors from 0, so stage n uses index n - 1.
 */
#include "features/shop/piggybank/Selector.h"

#include <string>

#include "features/shop/piggybank/Amount.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace features::shop::Piggybank {

void Selector::Init(int maxAvailableStage, float relativeFillPercentageOfCurrentStage,
                    const std::array<std::int64_t, StageCount>& rewards, int multiplier) {
    _maxAvailableStage = maxAvailableStage;
    // Also deselects the amounts, so it has to run before SetAmountSelectionState highlights the
    // chosen one.
    SetAmountValues(rewards, multiplier);
    if (maxAvailableStage < 1) {
        for (auto* object : {hint.Get(), marker.Get()}) {
            if (object) {
                object->SetActive(false);
            }
        }
    } else {
        // Set directly and not through SetMarkerToPosition, so opening the scene plays no sound
        // and raises no event.
        _currentlySelectedStage = maxAvailableStage;
        MoveMarker(maxAvailableStage);
        SetAmountSelectionState();
    }
    if (auto* image = fill.Get()) {
        image->SetFillAmount(GetActualFillAmount(relativeFillPercentageOfCurrentStage));
    }
}

float Selector::GetActualFillAmount(float percent) const {
    // With two completed stages and 40 percent: 40 / 100 * 0.25 = 0.1, plus 0.25 * 2 = 0.5, gives
    // 0.6.
    float amount = percent / 100.0F * 0.25F;
    if (_maxAvailableStage >= 1) {
        amount += 0.25F * static_cast<float>(_maxAvailableStage);
    }
    return amount;
}

void Selector::SetAmountValues(const std::array<std::int64_t, StageCount>& rewards,
                               int multiplier) {
    // Anything below 1 counts as 1, which also rules out a division by zero. With multiplier 2, a
    // reward of 1001 is passed on as 500 and 1001, since integer division drops the remainder.
    const int m = multiplier < 1 ? 1 : multiplier;
    for (std::size_t i = 0; i < amounts.size() && i < rewards.size(); ++i) {
        if (auto* amount = amounts[i].Get()) {
            amount->Deselect();
            amount->SetAmount(rewards[i] / m, rewards[i]);
        }
    }
}

void Selector::SetAmountSelectionState() {
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (auto* amount = amounts[i].Get()) {
            if (static_cast<int>(i) + 1 == _currentlySelectedStage) {
                amount->Select();
            } else {
                amount->Deselect();
            }
        }
    }
}

void Selector::MoveMarker(int stage) {
    auto* object = marker.Get();
    // Stage 0 gives -1, which becomes the largest size_t value, so the single bound check below
    // turns it away along with stages that are too high.
    const auto index = static_cast<std::size_t>(stage - 1);
    auto* target = index < markerPositions.size() ? markerPositions[index].Get() : nullptr;
    if (object && target) {
        platform::ui::EnsureRect(*object).SetAnchoredPosition(
            platform::ui::EnsureRect(*target).AnchoredPosition());
    }
}

void Selector::SetMarkerToPosition(int stage) {
    if (!SelectionAllowed() || stage > _maxAvailableStage || stage == _currentlySelectedStage) {
        return;
    }
    _currentlySelectedStage = stage;
    MoveMarker(stage);
    SetAmountSelectionState();
    if (auto* box = jukebox.Get()) {
        box->PlayTrack(MainSlideSfx);
    }
    const platform::engine::Ref<Selector> self(*this);
    // Stage 3 gives "piggybank/Audio/slide-3". The action keeps its own copy, so another choice
    // within 0.2 s does not change which sound it plays.
    const std::string track = std::string(SlideSfx) + std::to_string(stage);
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self, track] {
        auto* selector = self.Get();
        if (auto* box = selector ? selector->jukebox.Get() : nullptr) {
            box->PlayTrack(track);
        }
    }),
                                              0.2);
    // Raised last, so handlers already read the new stage from SelectedStage.
    SelectionChanged.Raise(stage);
}

}  // namespace features::shop::Piggybank
