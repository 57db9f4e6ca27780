// The league: the feature, its scenes and teaser, its lines and log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/leagues/league/LeagueContent.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueLine.h"
#include "features/leagues/league/LeagueListLine.h"
#include "features/leagues/league/LeagueLogChannel.h"

// Hands the registry the parts the league is made of: the component, the log channel and the
// player lines are added directly, while the content goes in as the address of
// RegisterLeagueContent, which is not called here.
CASINO_FEATURE_REGISTRATION(leagues, league) {
    namespace League = features::leagues::League;
    registration.AddComponent<League::Feature>("League", "league", 620);
    registration.AddContent(&League::RegisterLeagueContent);
    registration.AddLogChannel(League::LogChannelName);
    registration.AddPlayerLine<League::LeagueLine>();
    registration.AddPlayerLine<League::LeagueListLine>();
}
