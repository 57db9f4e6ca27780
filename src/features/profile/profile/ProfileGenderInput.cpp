#include "features/profile/profile/ProfileGenderInput.h"

#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/GenderItem.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/SelectGenderLayer.h"

namespace features::profile::ProfileV2 {

std::string ProfileGenderInput::GetTranslatedLabel(Gender gender) {
    return GenderItem::GetTranslatedLabel(gender);
}

void ProfileGenderInput::UpdateField(View& parent, Gender gender, bool allowedToEdit) {
    UpdateValue(parent, gender, allowedToEdit);
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (auto* field = genderTxt.Get()) {
        field->SetEditable(false);
        const platform::engine::Ref<ProfileGenderInput> self(this);
        field->Clicked = [self](UpdateType type) {
            if (auto* input = self.Get()) {
                input->OnTap(type);
            }
        };
    }
}

void ProfileGenderInput::UpdateValue(View& parent, Gender gender, bool allowedToEdit) {
    _selected = gender;
    if (auto* field = genderTxt.Get()) {
        field->UpdateField(parent, GetTranslatedLabel(gender), allowedToEdit);
    }
}

void ProfileGenderInput::OnTap(UpdateType type) {
    if (type == UpdateType::Gender) {
        OpenPopupLayer();
    }
}

void ProfileGenderInput::OpenPopupLayer() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_initialized || !scenes) {
        return;
    }
    const platform::engine::Ref<ProfileGenderInput> self(this);
    SelectGenderLayer::OnGenderSelected().Subscribe([self](Gender gender, const std::string& wire) {
        if (auto* input = self.Get()) {
            input->OnGenderSelected(gender, wire);
        }
    });
    scenes->ShowPopupScene(
        std::string(SelectGenderAddress),
        core::scenes::SceneParameter(std::string(SelectGenderLayer::SelectedKey), _selected));
}

void ProfileGenderInput::OnGenderSelected(Gender gender, const std::string& wire) {
    if (gender == _selected) {
        return;
    }
    _selected = gender;
    if (auto* field = genderTxt.Get()) {
        field->SetValueAndNotify(GetTranslatedLabel(gender), wire);
    }
}

}  // namespace features::profile::ProfileV2
