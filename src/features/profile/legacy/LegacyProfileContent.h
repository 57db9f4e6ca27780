#pragma once
// The compiled-in content of the older profile overlay (namespace features::profile::Profile):
// the scene "profile/scenes/Profile" with Username, UserId, the cosmetics grid (a cell per item,
// named after its slug), the preview, SaveCosmeticsButton, BuyCosmeticsButton,
// ResetCosmeticsButton and CloseButton; and the reward extensions of "avatar" and "cosmetic"
// rewards (AvatarRewardPrefab.h).
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::profile::Profile {

void RegisterLegacyProfileContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::Profile
