#pragma once
// The league's records (namespace features::leagues::League): the heartbeat's "league2" block
// (LeagueDataResponseData, read by hand with ReadLeagueData) and the division ladder that
// "league2/division/get/path" answers (DetailsResponse, read by the typed mapping).
//
//   heartbeat {"league2": {"user": {"division": 8, "rank": 4, "score": 1200, "status": "..."},
//              "seasonCurrent": {"slug": "s1", "started": 1700000000, "ended": 1700600000},
//              "seasonPrevious": {"division": 9, ..., "reward": 5000, "collected": false}}}
//   ladder    {"Data": {"Divisions": [{"DivisionId": 1, "RewardPromotion": 110000,
//              "RankingDetails": {"PromotionRank": 3} | null, "RankingUsers": [...]}, ...]}}
//
// ReadLeagueData gives none for a "league2" that is missing, null, {} or no object, and for a
// block without an object "user" or "seasonCurrent"; a "seasonPrevious" that is missing, null,
// {} or no object is no previous season. Numbers that are missing or no numbers read as 0.
// RankingStatus reads as its number or its member's name (any case); anything else is
// Retaining.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::leagues::League {

struct LeagueInfo {
    std::int32_t Division = 0;
    std::int32_t Rank = 0;
    std::int32_t Score = 0;
    std::string Status;
    // The previous season's only.
    std::int64_t Reward = 0;
    bool Collected = false;
};

struct Season {
    std::string Slug;
    std::int64_t Started = 0;
    std::int64_t Ended = 0;
};

struct LeagueDataResponseData {
    LeagueInfo User;
    Season SeasonCurrent;
    std::optional<LeagueInfo> SeasonPrevious;
};

// The heartbeat answer's "league2" block; none without a usable one (see the header note).
std::optional<LeagueDataResponseData> ReadLeagueData(const foundation::json::Value& heartbeat);

enum class RankingStatus : std::int32_t {
    Retaining = 0,
    Promotion = 1,
    Relegation = 2,
    Champion = 3
};

struct DetailsResponse : core::network::BaseResponse {
    struct User {
        std::int32_t Division = 0;
        std::int32_t Rank = 0;
        std::int32_t Score = 0;
        std::string Status;
        static void Map(foundation::json::Mapper<User>& m);
    };
    struct Season {
        std::string Slug;
        std::int32_t Started = 0;
        std::int32_t Ended = 0;
        static void Map(foundation::json::Mapper<Season>& m);
    };
    struct Loyalty {
        std::int32_t Level = 0;
        std::int32_t Show = 0;
        static void Map(foundation::json::Mapper<Loyalty>& m);
    };
    struct League {
        std::int32_t Division = 0;
        static void Map(foundation::json::Mapper<League>& m);
    };
    struct RankingUser {
        std::int32_t Rank = 0;
        std::string UserId;
        std::int32_t Score = 0;
        RankingStatus Status = RankingStatus::Retaining;
        std::int32_t Reward = 0;
        std::string Id;
        std::string Name;
        std::string AvatarUrl;
        std::string AvatarSize;
        DetailsResponse::Loyalty Loyalty;
        DetailsResponse::League League;
        std::vector<core::network::AvatarCosmeticData> Cosmetics;
        bool Premium = false;
        std::int32_t Level = 0;
        static void Map(foundation::json::Mapper<RankingUser>& m);
    };
    struct RankingDetails {
        std::optional<std::int32_t> PromotionRank;
        std::optional<std::int32_t> PromotionScore;
        std::optional<std::int32_t> RelegationRank;
        std::optional<std::int32_t> RelegationScore;
        static void Map(foundation::json::Mapper<RankingDetails>& m);
    };
    struct Division {
        std::int32_t DivisionId = 0;
        std::string UserStatus;
        std::int32_t MemberTotal = 0;
        std::int32_t MemberPromotion = 0;
        std::int32_t MemberRelegation = 0;
        std::int32_t RewardPromotion = 0;
        std::int32_t RewardRetaining = 0;
        std::vector<RankingUser> RankingUsers;
        std::optional<DetailsResponse::RankingDetails> RankingDetails;
        static void Map(foundation::json::Mapper<Division>& m);
    };
    struct DataClass {
        DetailsResponse::User User;
        DetailsResponse::Season Season;
        foundation::json::Value SeasonPrevious;
        std::vector<Division> Divisions;
        static void Map(foundation::json::Mapper<DataClass>& m);
    };

    DataClass Data;

    static void Map(foundation::json::Mapper<DetailsResponse>& m);
};

}  // namespace features::leagues::League

namespace foundation::json {

template <>
struct Codec<features::leagues::League::RankingStatus> {
    using Status = features::leagues::League::RankingStatus;
    static Status Read(const Value& v, ReadContext& c);
    static Value Write(Status v) { return Value(static_cast<std::int64_t>(v)); }
};

}  // namespace foundation::json

namespace features::leagues::League {}  // namespace features::leagues::League
