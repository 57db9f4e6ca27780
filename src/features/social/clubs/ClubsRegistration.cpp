// The clubs: the feature, its overlay and teasers, its popup, cards and rudevav bar row, its
// player-view lines, its log channel and its hooks.

#include <string>
#include <vector>

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "features/social/clubs/ClubChatLine.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLine.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsSceneLine.h"

namespace {

using features::social::Clubs::Feature;

// The feature's hooks all have defaults on the running managers; a new app starts from them.
void InstallHooks() {
    Feature::SetServices({});
    core::feature::AppCommands::Bind("open_clubs",
                                     [](const std::string&) { Feature::OpenFeature(); });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(social, clubs) {
    namespace Clubs = features::social::Clubs;
    registration.AddComponent<Feature>("Clubs", "clubs", 700);
    registration.AddContent(&Clubs::RegisterClubsContent);
    registration.AddLogChannel(Clubs::LogChannelName);
    registration.AddHooks(&InstallHooks, [] { return std::vector<std::string>{}; });
    registration.AddPlayerLine<Clubs::ClubsLine>();
    registration.AddPlayerLine<Clubs::ClubsSceneLine>();
    registration.AddPlayerLine<Clubs::ClubChatLine>();
}
