#pragma once
// The compiled-in content of the newer profile (namespace features::profile::ProfileV2): the
// overlay "profile/v2/scenes/profilev2".
//
//   ProfileV2::RegisterProfileContent({"default"});   // before the skin index is built
//
// Objects a player (or a play file) reaches: the tab bar's ProfileMenuButton and
// AccountMenuButton; on the overview Username, UserId (CopyIdButton), Level and RewardHolder
// with one LevelReward per card; on the account tab UsernameField, EmailField,
// PasswordCurrentField, PasswordNewField, PasswordRepeatField, LinkedAccountField and
// SubmitButton; the personal tab's PersonalMenuButton, FirstNameField, LastNameField,
// AddressField, CountryField, CityField, StateField, ZipField, PhoneField (CodeField, Flag,
// NumberField), GenderField and BirthdateField; UpdatingStatus, Toast and CloseButton. The avatar
// tab comes with its own view and menu button. The profile's popups: PopupsContent.h.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::profile::ProfileV2 {

void RegisterProfileContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::ProfileV2
