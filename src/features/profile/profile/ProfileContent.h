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
// SubmitButton; UpdatingStatus, Toast and CloseButton. The avatar and personal tabs come with
// their own views and menu buttons.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::profile::ProfileV2 {

void RegisterProfileContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::ProfileV2
