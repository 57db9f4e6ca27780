#pragma once
// ProfileGenderInput: the personal tab's gender (namespace features::profile::ProfileV2): a
// field that cannot be typed into and whose tap opens the gender picker on the selected
// gender; a different pick shows its translated label and saves its wire text.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

class ProfileTextField;
class View;

class ProfileGenderInput : public platform::engine::Component {
public:
    static constexpr std::string_view SelectGenderAddress = "profile/v2/scenes/select-gender-layer";

    // --- Set in the scene
    platform::engine::Ref<ProfileTextField> genderTxt;

    void UpdateField(View& parent, Gender gender, bool allowedToEdit);
    void UpdateValue(View& parent, Gender gender, bool allowedToEdit);
    static std::string GetTranslatedLabel(Gender gender);
    void OnTap(UpdateType type);
    void OpenPopupLayer();
    void OnGenderSelected(Gender gender, const std::string& wire);
    bool IsInitialized() const { return _initialized; }
    Gender Selected() const { return _selected; }

private:
    bool _initialized = false;
    Gender _selected = Gender::Male;
};

}  // namespace features::profile::ProfileV2
