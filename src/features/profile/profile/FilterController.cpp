/*
 * Holds a set of filter bits, switches the bar's chips to match it and changes the bits as the
 * chips report flips through their shared static event. Each report updates the stored bits first
 * and raises FilterChanged after, so a listener that asks about an item gets the new answer.
 * Showing and hiding run as a tween that targets this component, so a new one replaces the old and
 * destruction stops it.
 */
#include "features/profile/profile/FilterController.h"

#include "features/profile/profile/FilterToggle.h"
#include "features/profile/profile/ViewItem.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

namespace {

int Bits(AvatarFilter filter) {
    return static_cast<int>(filter);
}

}  // namespace

void FilterController::Initialize(AvatarFilter startingFilter) {
    _currentFilter = startingFilter;
    for (const auto& ref : toggles) {
        if (auto* chip = ref.Get()) {
            const int target = Bits(chip->filterTarget);
            // A chip starts on only when every one of its bits is set: with a filter of 5, a chip
            // of 4 is on and a chip of 6 is off.
            chip->Initialize((Bits(_currentFilter) & target) == target);
        }
    }
    const platform::engine::Ref<FilterController> self(*this);
    _changed = FilterToggle::OnFilterChanged().SubscribeScoped([self](AvatarFilter bits, bool on) {
        if (auto* controller = self.Get()) {
            controller->OnFilterChanged(bits, on);
        }
    });
    // Cleared first, because SetVisibility returns early when the state is unchanged and the bar
    // would then not move in.
    _isVisible = false;
    SetVisibility(true);
}

void FilterController::OnFilterChanged(AvatarFilter bits, bool on) {
    const int current = Bits(_currentFilter);
    // Only the chip's own bits change: clearing 2 from 6 leaves 4, and setting 2 again gives 6.
    _currentFilter = static_cast<AvatarFilter>(on ? current | Bits(bits) : current & ~Bits(bits));
    FilterChanged.Raise();
}

bool FilterController::IsVisibleWith(AvatarFilter filter, bool purchased) {
    // With both flags set everything passes, and with neither nothing does, whatever the other
    // bits say.
    const int bits = Bits(filter);
    return ((bits & Bits(AvatarFilter::Premium)) != 0 && !purchased) ||
           ((bits & Bits(AvatarFilter::Standard)) != 0 && purchased);
}

bool FilterController::IsItemVisible(const ViewItem& item) const {
    return IsVisibleWith(_currentFilter, item.Purchased());
}

void FilterController::SetVisibility(bool visible) {
    if (visible == _isVisible) {
        return;
    }
    _isVisible = visible;
    auto* existing = GetObject().GetComponent<platform::ui::CanvasGroup>();
    auto& group = existing ? *existing : GetObject().AddComponent<platform::ui::CanvasGroup>();
    auto& rect = platform::ui::EnsureRect(GetObject());
    // Starts from the present opacity and height, not from the end values, so a bar turned round
    // halfway continues from where it is.
    const double fromAlpha = group.Alpha();
    const double toAlpha = visible ? 1 : 0;
    const double fromY = rect.AnchoredPosition().y;
    const double toY = visible ? ShownY : HiddenY;
    platform::tween::Tweens::Kill(*this);
    const platform::engine::Ref<FilterController> self(*this);
    platform::tween::Tweens::Float(
        0, 1, MoveSeconds,
        [self, fromAlpha, toAlpha, fromY, toY](double t) {
            if (auto* bar = self.Get()) {
                bar->GetObject().GetComponent<platform::ui::CanvasGroup>()->SetAlpha(
                    fromAlpha + (toAlpha - fromAlpha) * t);
                auto& r = platform::ui::EnsureRect(bar->GetObject());
                // The x is read again at each step and kept. Moving in from -10 to -44.385, the y
                // at t = 0.5 is -27.1925.
                r.SetAnchoredPosition({r.AnchoredPosition().x, fromY + (toY - fromY) * t});
            }
        })
        .SetTarget(*this);
}

void FilterController::OnDestroy() {
    platform::tween::Tweens::Kill(*this);
    _changed.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
