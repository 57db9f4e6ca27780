// The hall of fame: the feature, its two teasers and two scenes, its player-view lines, its log
// channel and its hooks.

#include <string>
#include <vector>

#include "core/feature/FeatureRegistry.h"
#include "features/social/halloffame/HallOfFameContent.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/halloffame/HallOfFameLine.h"
#include "features/social/halloffame/HallOfFameLogChannel.h"
#include "features/social/halloffame/HallOfFameSceneLine.h"

namespace {

// The collect popup goes through the running scene manager; a new app starts there.
void InstallHooks() {
    features::social::HallOfFame::Feature::SetServices({});
}

}  // namespace

CASINO_FEATURE_REGISTRATION(social, halloffame) {
    namespace HallOfFame = features::social::HallOfFame;
    registration.AddComponent<HallOfFame::Feature>("HallOfFame", "halloffame", 720);
    registration.AddContent(&HallOfFame::RegisterHallOfFameContent);
    registration.AddLogChannel(HallOfFame::LogChannelName);
    registration.AddHooks(&InstallHooks, [] { return std::vector<std::string>{}; });
    registration.AddPlayerLine<HallOfFame::HallOfFameLine>();
    registration.AddPlayerLine<HallOfFame::HallOfFameSceneLine>();
}
