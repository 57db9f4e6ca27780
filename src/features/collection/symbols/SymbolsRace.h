#pragma once
// The race of a book as "symbols/user/book/leaderboard" answers it (namespace
// features::collection::Symbols): three divisions, bronze, silver and gold, each with its
// ranking and the player's own entry. The avatars are not sent; the client fills them in from
// the avatar cache.
//
// Rules: plain values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avatar.h"
#include "features/collection/symbols/SymbolsData.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace features::collection::Symbols {

struct RankingUser {
    std::int32_t Rank = 0;
    std::string UserId;
    std::shared_ptr<core::data::Avatar::AvatarData> AvatarData;

    // When the player completed the book, as a local date.
    foundation::DateTime Collected() const { return DateOfMilliseconds(_collected); }

    static void Map(foundation::json::Mapper<RankingUser>& m);

private:
    std::int64_t _collected = 0;
};

struct Division {
    std::string ClusterName;
    std::int32_t MaxLength = 0;
    std::optional<std::int64_t> BetSizeMin;
    std::optional<std::int64_t> BetSizeMax;
    bool IsUserCluster = false;
    std::optional<RankingUser> User;
    std::vector<RankingUser> Ranking;

    static void Map(foundation::json::Mapper<Division>& m);
};

struct LeaderboardRoot {
    std::optional<Symbols::Book> Book;
    std::vector<Division> Divisions;
    static void Map(foundation::json::Mapper<LeaderboardRoot>& m);
};
using LeaderboardResponse = DataResponse<LeaderboardRoot>;

// Bronze, silver and gold: the index into the answer's divisions.
enum class RaceDivision : std::int32_t { Bronze = 0, Silver = 1, Gold = 2 };
// "Bronze", "Silver" or "Gold".
std::string DivisionName(RaceDivision division);
// The division lower-cased: "bronze", "silver" or "gold".
std::string DivisionKey(RaceDivision division);
// Gold after silver after bronze, then bronze again; and backwards.
RaceDivision NextDivision(RaceDivision division);
RaceDivision PreviousDivision(RaceDivision division);

}  // namespace features::collection::Symbols
