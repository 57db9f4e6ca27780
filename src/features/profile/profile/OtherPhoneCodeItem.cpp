/*
 * Ties a text input to a phone code row that it shares with its holder: the row fills the input
 * once, and later typing is written back into the row. Focus and selection lead to each other,
 * since focusing raises the click and selecting focuses the input, and a check on each side keeps
 * that from going round in circles.
 */
#include "features/profile/profile/OtherPhoneCodeItem.h"

#include <algorithm>
#include <cctype>

#include "foundation/assets/SkinableImage.h"
#include "platform/ui/InputField.h"

namespace features::profile::ProfileV2 {

void OtherPhoneCodeItem::Initialize(PhoneCodesManager::Row row) {
    _data = std::move(row);
    _isOther = true;
    if (auto* flag = flagImage.Get()) {
        _flagAddress = flag->Address();
    }
    // Calls ToggleItem directly and not through CountryCodeItem; the row starts with an empty
    // label and unselected.
    ToggleItem::Initialize("", false);
    auto* field = input.Get();
    if (!field) {
        return;
    }
    std::string digits = _data ? _data->E164 : std::string();
    // The input holds digits only, so "+49" is shown as "49"; the change handler puts the plus
    // back.
    digits.erase(std::remove(digits.begin(), digits.end(), '+'), digits.end());
    field->SetTextWithoutNotify(digits);
    const platform::engine::Ref<OtherPhoneCodeItem> self(this);
    _changed = field->OnValueChanged.SubscribeScoped([self](const std::string& text) {
        if (auto* item = self.Get(); item && item->_data) {
            // Written even when the input is not valid: an emptied input leaves just "+", so
            // validity has to be asked from IsInputValid.
            item->_data->E164 = "+" + text;
        }
    });
    _focused = field->Focused.SubscribeScoped([self](const std::string&) {
        if (auto* item = self.Get(); item && !item->IsSelected()) {
            OnClicked().Raise(*item);
        }
    });
}

bool OtherPhoneCodeItem::IsInputValid() const {
    auto* field = input.Get();
    if (!field) {
        return false;
    }
    const std::string& text = field->GetText();
    return !text.empty() && text.size() <= MaxDigits &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

void OtherPhoneCodeItem::ClearInput() {
    if (auto* field = input.Get()) {
        field->SetText("");
    }
}

void OtherPhoneCodeItem::Select() {
    ToggleItem::Select();
    if (auto* field = input.Get(); field && !field->IsFocused()) {
        field->ActivateInputField();
    }
}

void OtherPhoneCodeItem::OnDestroy() {
    _changed.Reset();
    _focused.Reset();
    CountryCodeItem::OnDestroy();
}

}  // namespace features::profile::ProfileV2
