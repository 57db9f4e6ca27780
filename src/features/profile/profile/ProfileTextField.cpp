/*
 * Moves one text value between its loaded baseline, the input being edited and the save event.
 * UpdateField binds the field to its tab and wires the input's events: typing goes to
 * ProcessInputValue, which maintains the dirty flag, and the end of an edit goes to SaveValue.
 * SaveValue raises OnEndEdit only for a dirty field, then treats the shown text as the new
 * baseline. Popup values enter through SetValueAndNotify and share that save path. Text written by
 * code bypasses the input's change notification, so the dirty flag has to be set by hand there.
 */
#include "features/profile/profile/ProfileTextField.h"

#include <cstdio>

#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/View.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

namespace {

// True for an empty string too, since find_first_not_of then also returns npos. Only spaces and
// tabs count as blank.
bool ProfileTextFieldOnlyBlanks(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// One event shared by all fields, created on the first call; listeners tell the fields apart by
// the first argument.
platform::engine::Event<ProfileTextField&, View&>& ProfileTextField::OnEndEdit() {
    static platform::engine::Event<ProfileTextField&, View&> event;
    return event;
}

platform::engine::Event<ProfileTextField&, FieldLook>& ProfileTextField::LookChanged() {
    static platform::engine::Event<ProfileTextField&, FieldLook> event;
    return event;
}

std::string ProfileTextField::Text() const {
    auto* input = inputField.Get();
    return input ? input->GetText() : std::string();
}

void ProfileTextField::SetInputText(const std::string& text) {
    if (auto* input = inputField.Get()) {
        input->SetTextWithoutNotify(text);
    }
}

// Only the first call binds the tab, decides editability and subscribes; while that tab exists,
// later calls just load the value.
void ProfileTextField::UpdateField(View& parent, const std::string& value, bool allowedToEdit) {
    if (IsInitialized()) {
        UpdateValue(value);
        return;
    }
    // Must precede UpdateValue, which returns early while _parent is empty.
    _parent = platform::engine::Ref<View>(parent);
    UpdateValue(value);
    if (allowedToEdit) {
        // Written back to the scene flag, so the permission outlasts this call. When not allowed,
        // the scene's own isEditable decides.
        isEditable = true;
        _editable = true;
    } else {
        _editable = isEditable;
    }
    SetDefaultAppearance();
    // Guards the subscriptions separately from IsInitialized: if the tab is gone and a new one is
    // bound, this block must not run again.
    if (!_wired) {
        _wired = true;
        const platform::engine::Ref<ProfileTextField> self(this);
        if (auto* input = inputField.Get()) {
            _changed = input->OnValueChanged.SubscribeScoped([self](const std::string& text) {
                if (auto* field = self.Get()) {
                    field->ProcessInputValue(text);
                }
            });
            _focused = input->Focused.SubscribeScoped([self](const std::string&) {
                if (auto* field = self.Get()) {
                    field->PrepareField();
                }
            });
            _ended = input->OnEndEdit.SubscribeScoped([self](const std::string& text) {
                if (auto* field = self.Get()) {
                    field->SaveValue(text, true);
                }
            });
        }
        if (auto* button = selectBtn.Get()) {
            _selected = button->Clicked.SubscribeScoped([self] {
                if (auto* field = self.Get()) {
                    field->Select();
                }
            });
        }
    }
    Unselect();
    if (auto* input = inputField.Get(); input && input->Placeholder()) {
        input->Placeholder()->SetEnabled(true);
    }
}

void ProfileTextField::UpdateValue(const std::string& value) {
    if (!IsInitialized()) {
        return;
    }
    // Baseline and input change together and the input stays silent, so a load never marks the
    // field dirty.
    _baseline = value;
    SetInputText(value);
    _isDirty = false;
}

// Swaps the button for the input. The input is enabled before it is activated; Unselect runs the
// mirror order, deactivating before disabling.
void ProfileTextField::Select() {
    if (auto* button = selectBtn.Get()) {
        button->SetEnabled(false);
    }
    if (auto* input = inputField.Get()) {
        input->SetEnabled(true);
        if (auto* events = platform::ui::EventSystem::Current()) {
            events->SetSelectedObject(&input->GetObject());
        }
        input->ActivateInputField();
    }
}

void ProfileTextField::Unselect() {
    if (auto* button = selectBtn.Get()) {
        button->SetEnabled(true);
    }
    if (auto* input = inputField.Get()) {
        input->DeactivateInputField();
        input->SetEnabled(false);
    }
}

void ProfileTextField::PrepareField() {
    auto* input = inputField.Get();
    if (input && ProfileTextFieldOnlyBlanks(input->GetText())) {
        input->SetTextWithoutNotify("");
    }
}

// The first change of text after a valid or error mark takes the field back to neutral; later ones
// only update the dirty flag.
void ProfileTextField::ProcessInputValue(const std::string& text) {
    if (_look != FieldLook::Neutral) {
        SetDefaultAppearance();
    }
    UpdateDirtyFlag(text);
}

void ProfileTextField::UpdateDirtyFlag(const std::string& text) {
    const bool wasDirty = _isDirty;
    // Compared with the baseline each time, so undoing an edit by hand makes the field clean
    // again: with baseline "Ann", "Anna" is dirty and "Ann" is not. The log line appears only on
    // the step from clean to dirty.
    _isDirty = text != _baseline;
    if (_isDirty && !wasDirty) {
        foundation::Log::Print("Input is dirty: " + std::string(UpdateTypeName(targetUpdate)),
                               LogChannelName);
    }
}

// The input is closed in every case, even when nothing is saved.
void ProfileTextField::SaveValue(const std::string& value, bool fromEndEdit) {
    Unselect();
    // With realtimeSave off, an ended edit stops here: Value keeps its old content and the field
    // stays dirty.
    if ((fromEndEdit && !realtimeSave) || !IsInitialized()) {
        return;
    }
    _value = value;
    if (!_isDirty) {
        return;
    }
    // Taken from the input, not from value, because a popup field may show one text and save
    // another. The baseline must match what the input shows, or the next comparison would be
    // wrong.
    _baseline = Text();
    // Cleared before the event, so listeners already see a clean field.
    _isDirty = false;
    OnEndEdit().Raise(*this, *_parent);
}

// Day, month, year order: 10 characters for two-digit days and months and a four-digit year, which
// fits the 16 bytes with the terminator.
void ProfileTextField::SetValueAndNotify(const BirthDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%s-%s-%s", Digits(date.day, 2).c_str(),
                  Digits(date.month, 2).c_str(), Digits(date.year, 4).c_str());
    // Forced, since SetInputText does not trigger ProcessInputValue; without it SaveValue would
    // return before raising OnEndEdit. Choosing the same date again therefore notifies too.
    _isDirty = true;
    SetInputText(text);
    // Stored before SaveValue so that an OnEndEdit listener can read the new Date.
    _date = date;
    SaveValue(text, false);
}

// Text shows the first argument while Value holds the second; the baseline becomes the shown one.
void ProfileTextField::SetValueAndNotify(const std::string& shown, const std::string& value) {
    _isDirty = true;
    SetInputText(shown);
    SaveValue(value, false);
}

void ProfileTextField::SetEditable(bool editable) {
    _editable = editable;
    SetDefaultAppearance();
}

// Applies the images on each call, even when the look is unchanged, because the icon's visibility
// can differ within one look (SetEditable on a neutral field). LookChanged is raised only for a
// real change, after _look is stored.
void ProfileTextField::SetLook(FieldLook look, std::string_view icon, std::string_view underline,
                               bool showIcon) {
    if (auto* image = fieldIcon.Get()) {
        image->GetObject().SetActive(showIcon);
        if (showIcon) {
            image->SetAddress(std::string(icon));
        }
    }
    if (auto* image = line.Get()) {
        image->SetAddress(std::string(underline));
    }
    const bool changed = look != _look;
    _look = look;
    if (changed) {
        LookChanged().Raise(*this, look);
    }
}

void ProfileTextField::SetDefaultAppearance() {
    if (auto* input = inputField.Get()) {
        input->SetInteractable(_editable);
    }
    // A neutral field shows the edit icon only when it can be edited; the valid and error marks do
    // not depend on that.
    SetLook(FieldLook::Neutral, EditIco, NormalLine, !hasCustomIcon && _editable);
}

void ProfileTextField::SetAsValidAppearance() {
    SetLook(FieldLook::Valid, ValidMark, NormalLine, !hasCustomIcon);
}

void ProfileTextField::SetAsErrorAppearance() {
    SetLook(FieldLook::Error, ErrorMark, RedLine, !hasCustomIcon);
}

void ProfileTextField::Reset() {
    SetInputText(_baseline);
}

void ProfileTextField::OnPointerClick(platform::ui::PointerEventData&) {
    if (!_clickGateOpen) {
        return;
    }
    // Closed before Clicked runs, so a click raised from inside the handler is ignored as well.
    // Ignored clicks do not extend the wait: of clicks at 0.00, 0.10 and 0.30 s, the first and
    // third get through.
    _clickGateOpen = false;
    if (Clicked) {
        Clicked(targetUpdate);
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    const platform::engine::Ref<ProfileTextField> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* field = self.Get()) {
                field->_clickGateOpen = true;
            }
        },
        ClickGateSeconds);
}

void ProfileTextField::Update() {
    const bool held = platform::input::Input::GetKey(platform::input::Key::Return);
    auto* input = inputField.Get();
    // Acts only on the frame where Return goes down. _returnHeld is updated even without focus, so
    // a key already held when the input gains focus does not end the edit at once.
    if (held && !_returnHeld && input && input->IsFocused()) {
        input->DeactivateInputField();
    }
    _returnHeld = held;
}

void ProfileTextField::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    _changed.Reset();
    _focused.Reset();
    _ended.Reset();
    _selected.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
