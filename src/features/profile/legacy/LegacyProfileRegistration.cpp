// The older profile overlay: its scene, its player line and its log channel (it adds no
// component: the top bar's profile button opens its scene by address).

#include "core/feature/FeatureRegistry.h"
#include "features/profile/legacy/CosmeticsLine.h"
#include "features/profile/legacy/LegacyProfileContent.h"
#include "features/profile/legacy/LegacyProfileLogChannel.h"

CASINO_FEATURE_REGISTRATION(profile, legacy) {
    namespace Profile = features::profile::Profile;
    registration.AddContent(&Profile::RegisterLegacyProfileContent);
    registration.AddPlayerLine<Profile::CosmeticsLine>();
    registration.AddLogChannel(Profile::LogChannelName);
}
