/*
 * Writes a booster's spins into a text and swaps two canvas groups while the cap is reached.
 * UpdateSpinCount stores whether the cap is reached and starts or stops the blink, which runs
 * through MaxStep as a delayed action under one id. StopMaxAnimation brings the display back to
 * rest, with the amount opaque and the mark transparent; initializing, hiding and destroying go
 * through it.
 */
#include "features/progression/boosterinventory/SpinCountDisplay.h"

#include <string>

#include "foundation/ExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/LocalizedText.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

constexpr std::string_view MaxStepId = "maxAnimation";

}  // namespace

// With a MaxCap of 50 a count of 50 or 60 gives true and 49 gives false; with a MaxCap of 0 even
// 60 gives false.
bool SpinCountDisplay::ShouldPlayMaxAnimation(const BoosterData& booster) {
    return booster.SpinCount && booster.MaxCap > 0 && *booster.SpinCount >= booster.MaxCap;
}

// Stopping first clears the played flag, so a booster at its cap starts the blink from rest. A
// null booster stops the blink but keeps the old text and the old reached state.
void SpinCountDisplay::Initialize(const BoosterData* booster) {
    StopMaxAnimation();
    UpdateSpinCount(booster);
}

void SpinCountDisplay::UpdateSpinCount(const BoosterData* booster) {
    if (!booster) {
        return;
    }
    if (!booster->SpinCount) {
        if (spinsAmountTxt) {
            spinsAmountTxt->AddReplacement("amount", "0");
        }
        StopMaxAnimation();
        _isReachedMax = false;
        return;
    }
    _isReachedMax = ShouldPlayMaxAnimation(*booster);
    if (spinsAmountTxt) {
        spinsAmountTxt->AddReplacement("amount", std::to_string(*booster->SpinCount));
    }
    if (_isReachedMax) {
        PlayMaxAnimation();
    } else {
        StopMaxAnimation();
    }
}

// Showing does not start the blink; that takes the next UpdateSpinCount at the cap or a direct
// PlayMaxAnimation.
void SpinCountDisplay::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
    if (!visible) {
        StopMaxAnimation();
    }
}

void SpinCountDisplay::PlayMaxAnimation() {
    // Repeated updates at the cap leave a running blink in its phase instead of resetting the
    // alphas.
    if (_isMaxAnimationPlayed) {
        return;
    }
    _isMaxAnimationPlayed = true;
    _isMax = false;
    if (maxCg) {
        maxCg->SetAlpha(0);
    }
    if (amountCanvasGroup) {
        amountCanvasGroup->SetAlpha(1);
    }
    // The delay is twice the fade time, 0.8 against 0.4 at the default speed.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, MaxStepId, foundation::Action([this] { MaxStep(); }), 2 * maxAnimationSpeed, -1);
}

// _isMax tells which side is shown: from false the step fades the mark to 1 and the amount to 0,
// then flips, so the next step does the reverse.
void SpinCountDisplay::MaxStep() {
    Fade(maxCg, _isMax ? 0 : 1);
    Fade(amountCanvasGroup, _isMax ? 1 : 0);
    _isMax = !_isMax;
}

void SpinCountDisplay::Fade(platform::ui::CanvasGroup* group, double to) {
    if (!group) {
        return;
    }
    // Ends the group's earlier fade so that two tweens don't write the same alpha. The new one
    // starts from the current alpha, and SetTarget ties it to the group so that a later Kill finds
    // it.
    platform::tween::Tweens::Kill(*group);
    platform::tween::Tweens::Float(group->Alpha(), to, maxAnimationSpeed, [group](double alpha) {
        group->SetAlpha(alpha);
    }).SetTarget(*group);
}

void SpinCountDisplay::StopMaxAnimation() {
    _isMaxAnimationPlayed = false;
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, MaxStepId);
    // The fades end before the alphas are reset, since a running one would overwrite the rest
    // values.
    for (auto* group : {maxCg, amountCanvasGroup}) {
        if (group) {
            platform::tween::Tweens::Kill(*group);
        }
    }
    if (maxCg) {
        maxCg->SetAlpha(0);
    }
    if (amountCanvasGroup) {
        amountCanvasGroup->SetAlpha(1);
    }
}

void SpinCountDisplay::OnDestroy() {
    StopMaxAnimation();
    Component::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
