/*
 * Binds the keys of the leaderboard answer to the fields of its types, and turns a race division
 * into its display name, its lower-case key and its neighbours in a ring of three. The key is
 * derived from the name, so a changed name changes the key as well.
 */
#include "features/collection/symbols/SymbolsRace.h"

namespace features::collection::Symbols {

void RankingUser::Map(foundation::json::Mapper<RankingUser>& m) {
    m.Field("Rank", &RankingUser::Rank).Key("rank");
    m.Field("UserId", &RankingUser::UserId).Key("userId");
    // Milliseconds are kept as sent; Collected() converts them on each call.
    m.Field("_collected", &RankingUser::_collected).Key("collected");
}

void Division::Map(foundation::json::Mapper<Division>& m) {
    m.Field("ClusterName", &Division::ClusterName).Key("cluster");
    m.Field("MaxLength", &Division::MaxLength).Key("maxLength");
    m.Field("BetSizeMin", &Division::BetSizeMin).Key("betSizeMin");
    m.Field("BetSizeMax", &Division::BetSizeMax).Key("betSizeMax");
    m.Field("IsUserCluster", &Division::IsUserCluster).Key("isUserCluster");
    m.Field("User", &Division::User).Key("user");
    m.Field("Ranking", &Division::Ranking).Key("ranking");
}

void LeaderboardRoot::Map(foundation::json::Mapper<LeaderboardRoot>& m) {
    m.Field("Book", &LeaderboardRoot::Book).Key("book");
    m.Field("Divisions", &LeaderboardRoot::Divisions).Key("leaderboards");
}

std::string DivisionName(RaceDivision division) {
    switch (division) {
        case RaceDivision::Bronze:
            return "Bronze";
        case RaceDivision::Silver:
            return "Silver";
        case RaceDivision::Gold:
            break;
    }
    // Gold leaves the switch by break and shares this return with a value outside the three.
    return "Gold";
}

std::string DivisionKey(RaceDivision division) {
    std::string name = DivisionName(division);
    // Works only for a name that starts with an ASCII capital: 'S' - 'A' + 'a' gives 's'.
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

RaceDivision NextDivision(RaceDivision division) {
    // Gold wraps to Bronze: (2 + 1) % 3 = 0.
    return static_cast<RaceDivision>((static_cast<int>(division) + 1) % 3);
}

RaceDivision PreviousDivision(RaceDivision division) {
    // Adding 2 steps back by one without going negative: Bronze gives (0 + 2) % 3 = 2, Gold,
    // whereas (0 - 1) % 3 is -1 in C++.
    return static_cast<RaceDivision>((static_cast<int>(division) + 2) % 3);
}

}  // namespace features::collection::Symbols
