// The personal rudevav's leaderboard: the event, its teasers, listing and popups, its line and
// log channel, and the main socket it follows.

#include <utility>

#include "core/feature/FeatureRegistry.h"
#include "core/feature/FeatureServices.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueContent.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueLine.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueLogChannel.h"

// Connects the league to the app's feature registry; the event itself reaches the socket only
// through the hook installed here.
CASINO_FEATURE_REGISTRATION(leagues, myrudevavleague) {
    namespace MyRudevavLeague = features::leagues::MyRudevavLeague;
    registration.AddComponent<MyRudevavLeague::Event>("MyRudevavLeague", "my-rudevav-league", 610);
    registration.AddContent(&MyRudevavLeague::RegisterMyRudevavLeagueContent);
    registration.AddLogChannel(MyRudevavLeague::LogChannelName);
    // Only the socket hook is filled in. The others stay empty, so admin state, user id, inventory
    // and scenes come from the running managers.
    registration.AddHooks([] {
        MyRudevavLeague::Event::Services services;
        services.socket = []() -> core::network::CasinoSocket* {
            // The main socket is looked up on each call rather than captured once, so the event
            // gets the one current at activation, or null if none is provided.
            const auto& socket = core::feature::Services().mainSocket;
            return socket ? socket() : nullptr;
        };
        MyRudevavLeague::Event::SetServices(std::move(services));
    });
    registration.AddPlayerLine<MyRudevavLeague::MyRudevavLeagueLine>();
}
