#include "features/profile/profile/ProfilePhoneInput.h"

#include <cctype>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/SelectCountryCodeLayer.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/InputField.h"

namespace features::profile::ProfileV2 {

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One or more digits from at; the position after them.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

bool OnlyBlanks(std::string_view text) {
    for (const char c : text) {
        if (!IsBlank(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ProfilePhoneInput::IsValidPhoneNumber(std::string_view text) {
    if (text.empty() || text.front() != '+') {
        return false;
    }
    const std::size_t codeEnd = SkipDigits(text, 1);
    if (codeEnd == 1) {
        return false;
    }
    if (codeEnd == text.size()) {
        return true;
    }
    if (!IsBlank(text[codeEnd])) {
        return false;
    }
    const std::size_t numberEnd = SkipDigits(text, codeEnd + 1);
    return numberEnd > codeEnd + 1 && numberEnd == text.size();
}

std::pair<std::string, std::string> ProfilePhoneInput::ParsePhoneNumber(std::string_view text) {
    std::size_t blank = 0;
    while (blank < text.size() && !IsBlank(text[blank])) {
        ++blank;
    }
    if (blank == text.size()) {
        return {std::string(text), {}};
    }
    return {std::string(text.substr(0, blank)), std::string(text.substr(blank + 1))};
}

PhoneCodesManager::Row ProfilePhoneInput::DefaultValue(PhoneCodesManager* codes) {
    if (codes) {
        auto* data = core::data::DataManager::Running();
        const std::string geo = data ? data->User().GeoCountry() : std::string();
        if (codes->IsSupported(geo)) {
            return PhoneCodesManager::Find(codes->CodesMapByGeo(), geo);
        }
        if (auto other = codes->OtherCountryCode()) {
            return other;
        }
    }
    return std::make_shared<CountryCodeData>(CountryCodeData{
        .geoCountry = "Other", .E164 = "", .country_name = "Other", .flagName = "Other"});
}

std::pair<PhoneCodesManager::Row, std::string> ProfilePhoneInput::ProcessInput(
    PhoneCodesManager* codes, std::string_view text) {
    if (text.empty() || OnlyBlanks(text) || !IsValidPhoneNumber(text)) {
        return {DefaultValue(codes), {}};
    }
    auto [code, number] = ParsePhoneNumber(text);
    if (codes) {
        if (auto row = PhoneCodesManager::Find(codes->CodeMapByE164(), code)) {
            return {row, number};
        }
    }
    auto row = std::make_shared<CountryCodeData>(CountryCodeData{
        .geoCountry = "Other", .E164 = code, .country_name = "Other", .flagName = "Other"});
    if (codes) {
        codes->SetOtherCountryCode(row);
    }
    return {row, number};
}

void ProfilePhoneInput::UpdateField(View& parent, const std::string& phone, bool allowedToEdit) {
    if (auto scene = ProfileScene::PhoneCodesManager()) {
        _codes = std::move(scene);
    }
    UpdateValue(parent, phone, allowedToEdit);
    if (_initialized) {
        return;
    }
    _initialized = true;
    const platform::engine::Ref<ProfilePhoneInput> self(this);
    if (auto* field = numberField.Get(); field && field->InputField()) {
        auto& ended = field->InputField()->OnEndEdit;
        ended.Clear();
        ended.Subscribe([self](const std::string& number) {
            if (auto* input = self.Get()) {
                input->SavePhoneNumber(number);
            }
        });
    }
    if (auto* field = codeField.Get()) {
        field->SetEditable(false);
        field->Clicked = [self](UpdateType type) {
            if (auto* input = self.Get()) {
                input->OpenSelectCountryCodeLayer(type);
            }
        };
    }
}

void ProfilePhoneInput::UpdateValue(View& parent, const std::string& phone, bool allowedToEdit) {
    auto [row, number] = ProcessInput(_codes.get(), phone);
    _selected = row;
    _lastCode = row->E164;
    ShowFlag(PhoneCodesManager::GetFlagAddress(row->flagName));
    if (auto* field = numberField.Get()) {
        field->UpdateField(parent, number, allowedToEdit);
    }
    if (auto* field = codeField.Get()) {
        field->UpdateField(parent, row->E164, false);
    }
}

bool ProfilePhoneInput::HasNumber() const {
    auto* field = numberField.Get();
    return field && !OnlyBlanks(field->Text());
}

void ProfilePhoneInput::SavePhoneNumber(const std::string& number) {
    auto* field = numberField.Get();
    if (!field) {
        return;
    }
    if (!field->IsDirty()) {
        field->Unselect();
        return;
    }
    auto* code = codeField.Get();
    const std::string codeText = code ? code->Text() : std::string();
    Save(number, HasNumber() ? codeText + " " + number : std::string());
}

void ProfilePhoneInput::SaveCountryCode(const std::string& code) {
    if (auto* field = codeField.Get()) {
        field->UpdateValue(code);
    }
    auto* field = numberField.Get();
    const std::string number = field ? field->Text() : std::string();
    Save(number, code + " " + number);
}

void ProfilePhoneInput::Save(const std::string& number, const std::string& value) {
    auto* field = numberField.Get();
    if (!field) {
        return;
    }
    if (!value.empty() && !IsValidPhoneNumber(value)) {
        field->Unselect();
        field->SetAsErrorAppearance();
        return;
    }
    field->SetValueAndNotify(number, value);
}

void ProfilePhoneInput::OpenSelectCountryCodeLayer(UpdateType type) {
    if (type == UpdateType::Phone) {
        OpenSelectCountryCodeLayer();
    }
}

void ProfilePhoneInput::OpenSelectCountryCodeLayer() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_initialized || !scenes || !_selected) {
        return;
    }
    const platform::engine::Ref<ProfilePhoneInput> self(this);
    SelectCountryCodeLayer::OnCountryCodeSelected().Subscribe(
        [self](const PhoneCodesManager::Row& row, const std::string& flag) {
            if (auto* input = self.Get()) {
                input->OnCountryCodeSelected(row, flag);
            }
        });
    scenes->ShowPopupScene(
        std::string(SelectCountryCodeAddress),
        core::scenes::SceneParameter(std::string(SelectCountryCodeLayer::SelectedKey), _selected));
}

void ProfilePhoneInput::OnCountryCodeSelected(const PhoneCodesManager::Row& row,
                                              const std::string& flagAddress) {
    if (!row || (row == _selected && row->E164 == _lastCode)) {
        return;
    }
    _selected = row;
    _lastCode = row->E164;
    ShowFlag(flagAddress);
    if (HasNumber()) {
        SaveCountryCode(row->E164);
        return;
    }
    if (auto* field = codeField.Get()) {
        field->UpdateValue(row->E164);
        field->SetDefaultAppearance();
    }
}

void ProfilePhoneInput::ShowFlag(const std::string& address) {
    if (auto* flag = selectedFlag.Get()) {
        flag->SetAddress(address);
    }
}

}  // namespace features::profile::ProfileV2
