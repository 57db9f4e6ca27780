/*
 * Turns a progress value into the filler's position and the label's text. SetProgress is the
 * entry: its first call goes to Initialize, later ones start a tween whose steps write progress
 * and call UpdateProgress. UpdateProgress leaves the stored value alone, so the delayed call and
 * the size handler can repeat it freely.
 */
#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

ProgressBar::~ProgressBar() = default;

void ProgressBar::SetProgress(float value) {
    if (!_initialized) {
        Initialize(value);
        return;
    }
    // The old move must settle first: the new tween starts from progress, and two tweens would
    // otherwise write it in turn.
    CompleteRunningMove();
    const float target = Clamp01(value);
    // The step lambda uses a bare this, so the tween must not outlive the component; OnDestroy
    // ends it.
    _progressTween = platform::tween::Tweens::Float(progress, target, _moveSpeed,
                                                    [this](double v) {
                                                        progress = static_cast<float>(v);
                                                        UpdateProgress();
                                                    })
                         .SetEase(platform::tween::Ease::InOutQuad)
                         .SetTarget(*this);
}

void ProgressBar::Initialize(float initialValue) {
    _initialized = true;
    ClipFiller();
    progress = Clamp01(initialValue);
    UpdateProgress();
    if (IsActiveAndEnabled()) {
        foundation::ExtensionMethods::DelayActionByFrame(
            *this, foundation::Action(this, &ProgressBar::UpdateProgress));
    }
}

int ProgressBar::ProgressInPercent() const {
    // In float, as the value is stored: 0.29f * 100 is 29, not 28.99...
    return static_cast<int>(std::floor(Clamp01(progress) * 100.0f));
}

void ProgressBar::SetProgressText(std::string text) {
    _progressText = std::move(text);
    if (auto* label = progressText.Get()) {
        label->SetText(_progressText);
    } else {
        foundation::Log::Warning("ProgressBar '" + GetObject().Name() +
                                 "' has no label for the text '" + _progressText + "'");
    }
}

void ProgressBar::SetShowPercent(bool value) {
    showPercent = value;
    UpdateProgress();
}

foundation::SkinableImage* ProgressBar::FillerImage() const {
    auto* fill = filler.Get();
    return fill ? fill->GetComponent<foundation::SkinableImage>() : nullptr;
}

void ProgressBar::UpdateProgress() {
    const float p = Clamp01(progress);
    // With preProgress 0.1, postProgress 0.9 and p 0.5, q is 0.1 + 0.8 * 0.5 = 0.5; a filler 200
    // wide then sits at x = 0.5 * 200 - 200 = -100.
    const double q = preProgress + (postProgress - preProgress) * static_cast<double>(p);
    if (auto* fill = filler.Get()) {
        auto& rect = platform::ui::EnsureRect(*fill);
        const double w = rect.GetRect().width;
        rect.SetAnchoredPosition({q * w - w, rect.AnchoredPosition().y});
    }
    auto* label = progressText.Get();
    if (!label) {
        return;
    }
    // While showPercent is on, each draw replaces what SetProgressText put on the label.
    if (showPercent) {
        label->SetText(std::to_string(ProgressInPercent()) + "%");
    } else if (_progressText.empty()) {
        label->SetText("");
    }
}

void ProgressBar::ClipFiller() {
    auto* fill = filler.Get();
    auto* holder = fill ? fill->Parent() : nullptr;
    // The mask belongs on the parent because the filler itself moves: a mask on the filler would
    // slide along with it and clip nothing at the bar's edge.
    if (holder && !holder->GetComponent<platform::ui::RectMask2D>()) {
        holder->AddComponent<platform::ui::RectMask2D>();
    }
}

void ProgressBar::CompleteRunningMove() {
    // The member is emptied before Complete runs, so code reached from the final step already
    // finds no running move in _progressTween.
    auto running = std::exchange(_progressTween, {});
    if (running.IsActive()) {
        running.Complete();
    }
}

void ProgressBar::OnDestroy() {
    CompleteRunningMove();
}

}  // namespace ui
