/*
 * Holds one number of a date, changed by button clicks, by holding a button or by typing. Clicks
 * and holds go through NormalIncrease and NormalDecrease, typed text through OnInputValueChanged,
 * and all end in SetValue, which stores, shows and, where asked, reports the number. A held button
 * repeats through a delayed action with its own id, which the release clears.
 */
#include "features/profile/profile/DateEntry.h"

#include <algorithm>
#include <charconv>

#include "features/profile/profile/Calendar.h"
#include "features/profile/profile/ProfileRequests.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr std::string_view IncreaseTimer = "date-entry-increase";
constexpr std::string_view DecreaseTimer = "date-entry-decrease";

// The whole text must be a number: "12a", an empty text and a value too large for int all give 0,
// which the caller then clamps into the range.
int ReadNumber(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

}  // namespace

void DateEntry::Initialize(int start) {
    if (type == DateEntryType::Year) {
        // Set on each call, before the wiring check, so the upper bound follows the current year.
        range.second = Calendar::Today().year;
    }
    _value = start;
    Show();
    // Initialize may be called again to set a new start value; the buttons and the input are
    // subscribed once.
    if (_wired) {
        return;
    }
    _wired = true;
    const platform::engine::Ref<DateEntry> self(this);
    auto bind = [self](void (DateEntry::*action)()) {
        return [self, action] {
            if (auto* entry = self.Get()) {
                (entry->*action)();
            }
        };
    };
    if (auto* button = increaseBtn.Get()) {
        _increaseClick = button->Clicked.SubscribeScoped(bind(&DateEntry::NormalIncrease));
        _increaseHold = button->HoldDown.SubscribeScoped(bind(&DateEntry::StartFastIncrease));
        _increaseRelease = button->Released.SubscribeScoped(bind(&DateEntry::EndFastIncrease));
    }
    if (auto* button = decreaseBtn.Get()) {
        _decreaseClick = button->Clicked.SubscribeScoped(bind(&DateEntry::NormalDecrease));
        _decreaseHold = button->HoldDown.SubscribeScoped(bind(&DateEntry::StartFastDecrease));
        _decreaseRelease = button->Released.SubscribeScoped(bind(&DateEntry::EndFastDecrease));
    }
    if (auto* input = inputValue.Get()) {
        _typed = input->OnEndEdit.SubscribeScoped([self](const std::string& text) {
            if (auto* entry = self.Get()) {
                entry->OnInputValueChanged(text);
            }
        });
    }
}

void DateEntry::NormalIncrease() {
    if (_value < range.second) {
        // At the upper end the value wraps to the lower one, except for a year, which stops. In a
        // range of 1 to 12, 12 becomes 1. The wrap is shown but does not raise OnValueChanged;
        // NormalDecrease mirrors this.
        SetValue(_value + 1, true);
    } else if (type != DateEntryType::Year) {
        SetValue(range.first, false);
    }
}

void DateEntry::NormalDecrease() {
    if (_value > range.first) {
        SetValue(_value - 1, true);
    } else if (type != DateEntryType::Year) {
        SetValue(range.second, false);
    }
}

void DateEntry::StartFastIncrease() {
    // A step already waiting means the hold is running, so a further HoldDown neither steps again
    // nor starts a second chain.
    if (!foundation::ExtensionMethods::HasDelayedActionWithId(*this, IncreaseTimer)) {
        Repeat(true, initialDelay);
    }
}

void DateEntry::EndFastIncrease() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, IncreaseTimer);
}

void DateEntry::StartFastDecrease() {
    if (!foundation::ExtensionMethods::HasDelayedActionWithId(*this, DecreaseTimer)) {
        Repeat(false, initialDelay);
    }
}

void DateEntry::EndFastDecrease() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, DecreaseTimer);
}

// One step now, the next after wait; each wait is shorter by acceleration, down to maxSpeed.
void DateEntry::Repeat(bool increase, double wait) {
    if (increase) {
        NormalIncrease();
    } else {
        NormalDecrease();
    }
    const platform::engine::Ref<DateEntry> self(this);
    // maxSpeed is the shortest wait. For example, a first wait of 0.5 with an acceleration of 0.1
    // and a maxSpeed of 0.3 gives waits of 0.5, 0.4, 0.3, 0.3 and so on.
    const double next = std::max(wait - acceleration, maxSpeed);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, increase ? IncreaseTimer : DecreaseTimer,
        [self, increase, next] {
            if (auto* entry = self.Get()) {
                entry->Repeat(increase, next);
            }
        },
        wait);
}

void DateEntry::OnInputValueChanged(const std::string& text) {
    // Clearing the field is no entry: the old value is put back.
    if (text.empty()) {
        Show();
        return;
    }
    // std::clamp needs its upper bound not below the lower one, so the max guards against a
    // reversed range, which then yields range.first.
    SetValue(std::clamp(ReadNumber(text), range.first, std::max(range.first, range.second)), true);
}

void DateEntry::SetNewRange(std::pair<int, int> newRange) {
    range = newRange;
    // The value may move here without OnValueChanged, so whoever sets the range must read the
    // value again if it matters.
    _value = std::clamp(_value, range.first, std::max(range.first, range.second));
    Show();
}

void DateEntry::SetValue(int value, bool notify) {
    const bool changed = value != _value;
    _value = value;
    // Shown even when the value is unchanged, so that typed text which was clamped back to the old
    // value is replaced.
    Show();
    if (notify && changed) {
        OnValueChanged.Raise(type, _value);
    }
}

void DateEntry::Show() {
    if (auto* input = inputValue.Get()) {
        // Set without notifying, so that showing a value does not come back as an edit.
        input->SetTextWithoutNotify(Digits(_value, 2));
    }
}

void DateEntry::OnDestroy() {
    // Drops a repeat step still waiting when the entry goes in the middle of a hold.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    _increaseClick.Reset();
    _increaseHold.Reset();
    _increaseRelease.Reset();
    _decreaseClick.Reset();
    _decreaseHold.Reset();
    _decreaseRelease.Reset();
    _typed.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
