/*
 * Runs the shop's payment bar, which shows progress through reward thresholds and folds or unfolds
 * on demand. Initialize folds it and parks it at HiddenY; Set stores a status, fills points and
 * texts, and slides it into view. While a goal remains, UpdateTimer calls itself again every
 * second to refresh the time left. ToggleBar switches between Expand and Collapse, and _canToggle
 * stays false until the background's size tween ends, so two animations never overlap through it.
 */
#include "features/shop/shopv2/ShopPaymentBar.h"

#include <string>

#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/RectOf.h"
#include "features/shop/shopv2/ShopBarPoint.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredSlide.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Vector2;
using platform::tween::TweenHandle;
using platform::tween::Tweens;
using platform::ui::RectTransform;

// The lambdas hold the rect by reference, so it has to outlive the tween. The tween is filed under
// the rect, not under the bar.
TweenHandle MoveTo(RectTransform& rect, Vector2 to, double seconds) {
    return Tweens::To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                               [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, to, seconds)
        .SetTarget(rect);
}

TweenHandle SizeTo(RectTransform& rect, Vector2 to, double seconds) {
    return Tweens::To<Vector2>([&rect] { return rect.SizeDelta(); },
                               [&rect](Vector2 s) { rect.SetSizeDelta(s); }, to, seconds)
        .SetTarget(rect);
}

}  // namespace

// Changes y only, so the x set in the scene survives. Set later slides from here to y 0, which is
// why this has to run before it for the bar to enter from outside.
void ShopPaymentBar::Initialize() {
    ResetView();
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, HiddenY});
}

void ShopPaymentBar::Set(const core::network::PaymentBarStatus& status) {
    _status = status;
    // A completed status leaves -1 behind, so counting has to start from 0 again when a new status
    // arrives.
    if (_nextPoint < 0) {
        _nextPoint = 0;
    }
    std::vector<double> markers;
    // Stops at the shorter of thresholds and points, or at the first empty reference, so markers
    // may hold fewer entries than Thresholds.
    for (std::size_t i = 0; i < status.Thresholds.size() && i < points.size(); ++i) {
        auto* point = points[i].Get();
        if (!point) {
            break;
        }
        point->Set(status, status.Thresholds[i]);
        // The last point that is done decides: with points 0 and 1 done, the next one is 2.
        if (point->IsDone()) {
            _nextPoint = static_cast<int>(i) + 1;
        }
        markers.push_back(point->AnchoredX());
    }
    if (auto* filler = RectOf(fillerCurrent)) {
        filler->SetAnchoredPosition({PaymentBarFormat::FillerOffset(status.Thresholds, markers),
                                     filler->AnchoredPosition().y});
    }
    // No next goal means that the thresholds are used up; the bar then shows its completed title
    // and _nextPoint becomes -1.
    if (const auto* goal = PaymentBarFormat::NextGoal(status)) {
        if (auto* line = nextRewards.Get()) {
            line->GetObject().SetActive(true);
            line->SetReplacements(
                "amount",
                PaymentBarFormat::PriceText(status.PriceFormat, goal->Difference,
                                            goal->CurrencySymbol),
                "rewardAmount",
                PaymentBarFormat::RewardName(goal->Reward.Type, goal->Reward.Amount));
        }
        UpdateTimer();
    } else {
        SetPaymentBarComplete();
        _nextPoint = -1;
    }
    auto& rect = platform::ui::EnsureRect(GetObject());
    ui::SlideAnchoredY(rect, 0, 1.0).SetEase(platform::tween::Ease::OutBack);
    if (auto* holder = RectOf(progressionHolder)) {
        holder->SetAnchoredPosition(CollapsedProgressPosition());
    }
    _maskPadding = {CollapsedMaskPadding(), 0, CollapsedRightPadding, 0};
}

void ShopPaymentBar::UpdateTimer() {
    // Set calls this too, possibly while a tick is pending. Clearing that tick first keeps a
    // single chain of calls running instead of one more per Set.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, TimerId);
    if (!_status) {
        return;
    }
    if (!PaymentBarFormat::NextGoal(*_status)) {
        SetPaymentBarComplete();
        return;
    }
    if (auto* title = monthlyBonusTxt.Get()) {
        title->translationSlug = "paymentbar.bar_bonus_title_time";
        title->SetReplacements("time", PaymentBarFormat::TimeLeftText(*_status), "", "");
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, TimerId, foundation::Action(this, &ShopPaymentBar::UpdateTimer), 1.0);
}

// Clears every delayed action on the bar, not just the timer, so anything else scheduled on this
// component is dropped as well. Set shows the reward line again if a later status has a goal.
void ShopPaymentBar::SetPaymentBarComplete() {
    if (auto* line = nextRewards.Get()) {
        line->GetObject().SetActive(false);
    }
    if (auto* title = monthlyBonusTxt.Get()) {
        title->SetTranslationSlug("paymentbar.bar_completed");
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

// Jumps to the folded state without animation. The mask has to be switched on again because a
// finished Expand leaves it off.
void ShopPaymentBar::ResetView() {
    _nextPoint = 0;
    _isExpanded = false;
    _canToggle = true;
    if (auto* group = NextLineGroup()) {
        group->SetAlpha(0);
    }
    SetCollapsedLayout();
    if (auto* mask = progressMask.Get()) {
        mask->SetEnabled(true);
    }
    _maskPadding = {CollapsedMaskPadding(), 0, CollapsedRightPadding, 0};
}

// A tap during a running animation is dropped, not queued. Toggled is raised as the animation
// starts and carries speed and ease, so that listeners can move in step with the bar.
void ShopPaymentBar::ToggleBar() {
    if (!_canToggle) {
        return;
    }
    _isExpanded = !_isExpanded;
    if (_isExpanded) {
        Expand();
    } else {
        Collapse();
    }
    Toggled.Raise(_isExpanded, speed, ease);
}

void ShopPaymentBar::Expand() {
    _canToggle = false;
    // Snapping to the folded pose first gives the tweens a known start, wherever the parts were
    // before.
    SetCollapsedLayout();
    if (auto* line = NextLineRect()) {
        line->SetAnchoredPosition({line->AnchoredPosition().x, NextLineCollapsedY});
    }
    if (auto* group = NextLineGroup()) {
        group->SetAlpha(0);
    }
    if (auto* holder = RectOf(progressionHolder)) {
        MoveTo(*holder, expandedProgressPos, speed).SetEase(ease);
    }
    if (auto* background = RectOf(targetBackground)) {
        MoveTo(*background, expandedPos, speed).SetEase(ease);
        platform::engine::Ref<ShopPaymentBar> self(this);
        // The end of the size tween marks the end of the whole move. The mask goes off only then,
        // as the content needs clipping while the background grows. Without a background there is
        // no such tween, so the else branch unlocks at once.
        SizeTo(*background, expandedSize, speed).SetEase(ease).OnComplete([self] {
            if (auto* bar = self.Get()) {
                if (auto* mask = bar->progressMask.Get()) {
                    mask->SetEnabled(false);
                }
                bar->_canToggle = true;
            }
        });
    } else {
        _canToggle = true;
    }
    _maskPadding = {CollapsedMaskPadding(), 0, CollapsedRightPadding, 0};
    // These tweens capture the bar itself and are therefore filed under it, so that OnDestroy can
    // stop them.
    Tweens::Float(_maskPadding.right, ExpandedRightPadding, speed,
                  [this](double v) { _maskPadding.right = v; })
        .SetTarget(*this)
        .SetEase(ease);
    Tweens::Float(_maskPadding.left, 0, speed, [this](double v) { _maskPadding.left = v; })
        .SetTarget(*this)
        .SetEase(ease);
    // The reward line waits for the first half and appears in the second: with a speed of 0.4 it
    // starts at 0.2 and finishes at 0.4, together with the background.
    const double half = speed * 0.5;
    if (auto* group = NextLineGroup()) {
        Tweens::Float(0, 1, half, [group](double v) { group->SetAlpha(v); })
            .SetTarget(*group)
            .SetDelay(half);
    }
    if (auto* line = NextLineRect()) {
        ui::SlideAnchoredY(*line, NextLineExpandedY, half)
            .SetEase(platform::tween::Ease::OutBack)
            .SetDelay(half);
    }
}

void ShopPaymentBar::Collapse() {
    _canToggle = false;
    // The mask comes back before anything shrinks, or the content would stick out of the closing
    // bar.
    if (auto* mask = progressMask.Get()) {
        mask->SetEnabled(true);
    }
    Tweens::Float(_maskPadding.right, CollapsedRightPadding, speed,
                  [this](double v) { _maskPadding.right = v; })
        .SetTarget(*this)
        .SetEase(ease);
    Tweens::Float(_maskPadding.left, CollapsedMaskPadding(), speed,
                  [this](double v) { _maskPadding.left = v; })
        .SetTarget(*this)
        .SetEase(ease);
    if (auto* holder = RectOf(progressionHolder)) {
        holder->SetAnchoredPosition(expandedProgressPos);
    }
    if (auto* background = RectOf(targetBackground)) {
        background->SetAnchoredPosition(expandedPos);
        background->SetSizeDelta(expandedSize);
    }
    // Fades from the present alpha over half the time, so with a speed of 0.4 the line is gone
    // after 0.2, before the bar is closed.
    if (auto* group = NextLineGroup()) {
        Tweens::Float(group->Alpha(), 0, speed * 0.5, [group](double v) {
            group->SetAlpha(v);
        }).SetTarget(*group);
    }
    if (auto* holder = RectOf(progressionHolder)) {
        MoveTo(*holder, CollapsedProgressPosition(), speed).SetEase(ease);
    }
    if (auto* background = RectOf(targetBackground)) {
        MoveTo(*background, collapsedPos, speed).SetEase(ease);
        platform::engine::Ref<ShopPaymentBar> self(this);
        SizeTo(*background, collapsedSize, speed).SetEase(ease).OnComplete([self] {
            if (auto* bar = self.Get()) {
                bar->_canToggle = true;
            }
        });
    } else {
        _canToggle = true;
    }
}

// Only x comes from the row; y is shared. A row with xPos -120 and a collapsed y of 10 gives
// (-120, 10). The first matching row wins, and without one the default position is used.
Vector2 ShopPaymentBar::CollapsedProgressPosition() const {
    for (const auto& row : settings) {
        if (row.index == NextIndex()) {
            return {row.xPos, collapsedProgressPos.y};
        }
    }
    return collapsedProgressPos;
}

// Uses the same row lookup as CollapsedProgressPosition, so one settings row keeps the holder's
// shift and the mask's left edge together.
double ShopPaymentBar::CollapsedMaskPadding() const {
    for (const auto& row : settings) {
        if (row.index == NextIndex()) {
            return row.maskLeftPadding;
        }
    }
    return DefaultMaskLeftPadding;
}

void ShopPaymentBar::SetCollapsedLayout() {
    if (auto* holder = RectOf(progressionHolder)) {
        holder->SetAnchoredPosition(CollapsedProgressPosition());
    }
    if (auto* background = RectOf(targetBackground)) {
        background->SetAnchoredPosition(collapsedPos);
        background->SetSizeDelta(collapsedSize);
    }
}

RectTransform* ShopPaymentBar::NextLineRect() {
    auto* line = nextRewards.Get();
    return line ? &platform::ui::EnsureRect(line->GetObject()) : nullptr;
}

// Null when the reference is empty or the line has no CanvasGroup, so callers have to check; the
// fade is then skipped and the rest of the animation still runs.
platform::ui::CanvasGroup* ShopPaymentBar::NextLineGroup() {
    auto* line = nextRewards.Get();
    return line ? line->GetObject().GetComponent<platform::ui::CanvasGroup>() : nullptr;
}

// Stops the padding tweens, whose lambdas hold a raw pointer to the bar, and the pending timer.
// The completion handlers of the size tweens check a Ref instead.
void ShopPaymentBar::OnDestroy() {
    Tweens::Kill(*this);
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::shop::ShopV2
