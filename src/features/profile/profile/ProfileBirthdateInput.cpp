/*
 * Shows the stored birthday as text and turns a tap on it into a date picker popup. UpdateField
 * brings in the value and, on its first call, hooks the field's click; a tap then runs OnTap,
 * which leads to subscribing to the picker's event and opening it. The picked date returns through
 * OnDatePicked, which compares it with the remembered selection before handing it to the field.
 */
#include "features/profile/profile/ProfileBirthdateInput.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/DatePickerLayer.h"
#include "features/profile/profile/ProfileTextField.h"

namespace features::profile::ProfileV2 {

namespace {

std::string Shown(const std::optional<BirthDate>& date) {
    if (!date) {
        return {};
    }
    return Digits(date->day, 2) + "-" + Digits(date->month, 2) + "-" + Digits(date->year, 4);
}

}  // namespace

void ProfileBirthdateInput::UpdateField(View& parent, const std::optional<BirthDate>& date,
                                        bool allowedToEdit) {
    UpdateValue(parent, date, allowedToEdit);
    // The value is refreshed on every call, the click handler set just once.
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (auto* field = birthdateTxt.Get()) {
        field->SetEditable(false);
        const platform::engine::Ref<ProfileBirthdateInput> self(this);
        field->Clicked = [self](UpdateType type) {
            if (auto* input = self.Get()) {
                input->OnTap(type);
            }
        };
    }
}

void ProfileBirthdateInput::UpdateValue(View& parent, const std::optional<BirthDate>& date,
                                        bool allowedToEdit) {
    _selected = date;
    if (auto* field = birthdateTxt.Get()) {
        field->UpdateField(parent, Shown(date), allowedToEdit);
    }
}

void ProfileBirthdateInput::OnTap(UpdateType type) {
    if (type == UpdateType::Birthday) {
        OpenPopupLayer();
    }
}

void ProfileBirthdateInput::OpenPopupLayer() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_initialized || !scenes) {
        return;
    }
    const platform::engine::Ref<ProfileBirthdateInput> self(this);
    // Subscribed before the popup is shown, so no pick can be missed.
    DatePickerLayer::OnDatePicked().Subscribe([self](const BirthDate& date) {
        if (auto* input = self.Get()) {
            input->OnDatePicked(date);
        }
    });
    core::scenes::SceneParameter parameters;
    // Without a selection the key is left out altogether.
    if (_selected) {
        parameters.Add(std::string(DatePickerLayer::CurrentDateKey), *_selected);
    }
    scenes->ShowPopupScene(std::string(DatePickerAddress), std::move(parameters));
}

void ProfileBirthdateInput::OnDatePicked(const BirthDate& date) {
    // Picking the date already selected ends here, so the field is not notified and nothing is
    // saved again.
    if (_selected && _selected->day == date.day && _selected->month == date.month &&
        _selected->year == date.year) {
        return;
    }
    _selected = date;
    if (auto* field = birthdateTxt.Get()) {
        field->SetValueAndNotify(date);
    }
}

}  // namespace features::profile::ProfileV2
