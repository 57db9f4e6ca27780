#pragma once
// PersonalView: the personal tab (namespace features::profile::ProfileV2): names, address,
// country, city, state, zip as plain fields, and the phone, the gender and the birthday as
// inputs that open a picker. Every saved value goes through the update manager as its own
// request.
//
// Birthday texts: "yyyy-MM-dd" (a four-character first part) or "dd-MM-yyyy". An empty text
// is no birthday yet (the input opens the picker on today); any other text that is no date
// logs the error "Wrong date format" and leaves the birthday as it was.
//
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/View.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

class ProfileBirthdateInput;
class ProfileGenderInput;
class ProfilePhoneInput;
class ProfileTextField;

class PersonalView : public View {
public:
    // --- Set in the scene
    platform::engine::Ref<ProfileTextField> firstNameField;
    platform::engine::Ref<ProfileTextField> lastNameField;
    platform::engine::Ref<ProfileTextField> addressField;
    platform::engine::Ref<ProfileTextField> countryField;
    platform::engine::Ref<ProfileTextField> cityField;
    platform::engine::Ref<ProfileTextField> stateField;
    platform::engine::Ref<ProfileTextField> zipCodeField;
    platform::engine::Ref<ProfilePhoneInput> phoneField;
    platform::engine::Ref<ProfileGenderInput> genderField;
    platform::engine::Ref<ProfileBirthdateInput> birthDateField;

    void UpdateView(const DataResponse& data) override;

    // The date of a stored birthday; none for a text that is no date.
    static std::optional<BirthDate> ParseBirthdate(std::string_view text);
};

}  // namespace features::profile::ProfileV2
