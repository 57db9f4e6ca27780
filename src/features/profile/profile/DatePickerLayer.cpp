/*
 * Fills three number entries from a start date, keeps the day inside the chosen month and hands
 * the result to a static event. The month and year entries report their changes to one handler,
 * which recomputes the day's range. Confirm raises the event and then closes; closing and
 * destruction both empty the event, so listeners have to subscribe again for each picker.
 */
#include "features/profile/profile/DatePickerLayer.h"

#include "features/profile/profile/Calendar.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<const BirthDate&>& DatePickerLayer::OnDatePicked() {
    static platform::engine::Event<const BirthDate&> event;
    return event;
}

void DatePickerLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    BirthDate given;
    const BirthDate start =
        foundation::ExtensionMethods::TryGetValueAs(parameter, CurrentDateKey, given)
            ? given
            : Calendar::Today();
    auto* day = dayEntry.Get();
    auto* month = monthEntry.Get();
    auto* year = yearEntry.Get();
    if (day && month && year) {
        day->Initialize(start.day);
        month->Initialize(start.month);
        year->Initialize(start.year);
        // Needs the month and year entries initialised first, because it reads their values. A
        // start day of 31 in a month of 28 days becomes 28 here.
        ClampDay();
        const platform::engine::Ref<DatePickerLayer> self(this);
        auto follow = [self](DateEntry::DateEntryType type, int value) {
            if (auto* layer = self.Get()) {
                layer->OnMonthValueChanged(type, value);
            }
        };
        _month = month->OnValueChanged.SubscribeScoped(follow);
        _year = year->OnValueChanged.SubscribeScoped(follow);
    }
    if (auto* button = confirmBtn.Get()) {
        const platform::engine::Ref<DatePickerLayer> self(this);
        _confirm = button->Clicked.SubscribeScoped([self] {
            if (auto* layer = self.Get()) {
                layer->OnTapConfirm();
            }
        });
    }
    PlayEnterAnimation();
}

// Both arguments go unused: ClampDay reads the month and the year from the entries, so one handler
// serves both subscriptions.
void DatePickerLayer::OnMonthValueChanged(DateEntry::DateEntryType, int) {
    ClampDay();
}

void DatePickerLayer::ClampDay() {
    auto* day = dayEntry.Get();
    auto* month = monthEntry.Get();
    auto* year = yearEntry.Get();
    if (day && month && year) {
        day->SetNewRange({1, Calendar::DaysInMonth(year->Value(), month->Value())});
    }
}

void DatePickerLayer::OnTapConfirm() {
    // A second tap while the layer is closing stops here, before it can raise the event again.
    if (IsClosing()) {
        return;
    }
    auto* day = dayEntry.Get();
    auto* month = monthEntry.Get();
    auto* year = yearEntry.Get();
    if (day && month && year) {
        // Raised before Close, which clears the listeners; in the other order nobody would receive
        // the date.
        OnDatePicked().Raise(
            BirthDate{.day = day->Value(), .month = month->Value(), .year = year->Value()});
    }
    Close();
}

void DatePickerLayer::Close() {
    OnDatePicked().Clear();
    if (!IsClosing()) {
        CloseScene();
    }
}

void DatePickerLayer::OnDestroy() {
    OnDatePicked().Clear();
    _month.Reset();
    _year.Reset();
    _confirm.Reset();
    ProfilePopup::OnDestroy();
}

}  // namespace features::profile::ProfileV2
