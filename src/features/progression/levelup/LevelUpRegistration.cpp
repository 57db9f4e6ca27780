// The level-up popups: their scenes (opened by the main socket's level-up block), their player
// line and log channel, and the two openings they own.

#include <string>

#include "core/base/FeatureAddresses.h"
#include "core/feature/FeatureRegistry.h"
#include "features/progression/levelup/LevelUpContent.h"
#include "features/progression/levelup/LevelUpLine.h"
#include "features/progression/levelup/LevelUpLogChannel.h"

namespace {

namespace LevelUp = features::progression::LevelUp;
using core::scenes::FeatureAddresses;

void InstallOpenings() {
    FeatureAddresses::Register(FeatureAddresses::LevelUp, std::string(LevelUp::LevelUpAddress));
    FeatureAddresses::Register(FeatureAddresses::MaxLevel, std::string(LevelUp::MaxLevelAddress));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(progression, levelup) {
    registration.AddContent(&LevelUp::RegisterLevelUpContent);
    registration.AddPlayerLine<LevelUp::LevelUpLine>();
    registration.AddLogChannel(LevelUp::LogChannelName);
    registration.AddHooks(&InstallOpenings);
}
