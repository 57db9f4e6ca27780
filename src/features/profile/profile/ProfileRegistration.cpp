// The newer profile: the feature "profile", its overlay, its player lines and its log
// channel.

#include "core/feature/FeatureRegistry.h"
#include "features/profile/profile/AvatarLine.h"
#include "features/profile/profile/ProfileContent.h"
#include "features/profile/profile/ProfileFeature.h"
#include "features/profile/profile/ProfileLine.h"
#include "features/profile/profile/ProfileLogChannel.h"

CASINO_FEATURE_REGISTRATION(profile, profile) {
    namespace ProfileV2 = features::profile::ProfileV2;
    registration.AddComponent<ProfileV2::Feature>("ProfileV2", "profile", 510);
    registration.AddContent(&ProfileV2::RegisterProfileContent);
    registration.AddPlayerLine<ProfileV2::ProfileLine>();
    registration.AddPlayerLine<ProfileV2::AvatarLine>();
    registration.AddLogChannel(ProfileV2::LogChannelName);
}
