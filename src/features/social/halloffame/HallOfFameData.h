/*
 * Declares the data of the four hall of fame answers. Each outer response struct only scopes its
 * nested types, which keeps the three different RankingData apart; DataResponse wraps such a type
 * as the "data" of a network answer. Item and RankingPreview are the shared building blocks, and
 * DetailsView reads a detail answer's RankingData directly.
 */
#pragma once
// The hall of fame's answers (namespace features::social::HallOfFame): overview, details,
// further entries and status of the rankings. Members are read by their names, ignoring case.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::social::HallOfFame {

// One entry of a ranking. GameSlug and ClubId are optional, so check them before reading.
struct Item {
    std::string RefType;
    std::string RefId;
    std::int64_t Value = 0;
    int Position = 0;
    std::optional<std::string> GameSlug;
    std::optional<std::string> ClubId;
    static void Map(foundation::json::Mapper<Item>& m);
};

// A ranking identified by Type and Period together. Despite its name it also carries the entries
// of the detail view, where HasRewards decides whether headers and spacer are built.
struct RankingPreview {
    std::string Type;
    std::string Period;
    int TimeStart = 0;
    int TimeEnd = 0;
    bool HasRewards = false;
    std::vector<Item> Items;
    static void Map(foundation::json::Mapper<RankingPreview>& m);
};

// An answer whose "data" is one D; none when it has no "data" (a failed call).
template <class D>
struct DataResponse : core::network::BaseResponse {
    // Being optional, it tells an answer without data from one whose data is merely empty; test it
    // before use.
    std::optional<D> Data;
    static void Map(foundation::json::Mapper<DataResponse<D>>& m) {
        m.Field("Data", &DataResponse<D>::Data);
    }
};

struct RankingOverviewResponse {
    struct Ranking {
        int RewardNextBooking = 0;
        // Empty when there is no such entry, unlike RewardNextBooking, which starts at 0.
        std::optional<Item> RewardItem;
        std::vector<RankingPreview> Rankings;
        static void Map(foundation::json::Mapper<Ranking>& m);
    };
};

struct RankingDetailResponse {
    struct RewardGroup {
        int PositionFrom = 0;
        int PositionTo = 0;
        std::vector<core::data::SerializedReward> RewardItems;
        static void Map(foundation::json::Mapper<RewardGroup>& m);
    };
    struct RankingData {
        RankingPreview Ranking;
        // The order matters: DetailsView puts group 0 above the first row and group 1 after the
        // first four rows, and uses no others.
        std::vector<RewardGroup> RewardGroups;
        // The player's own entry; when it is empty, DetailsView hides the player row.
        std::optional<Item> CurrentItem;
        static void Map(foundation::json::Mapper<RankingData>& m);
    };
};

struct RankingItemsGetResponse {
    struct RankingData {
        std::vector<Item> Items;
        static void Map(foundation::json::Mapper<RankingData>& m);
    };
};

struct RankingStatusResponse {
    struct Status {
        std::string Type;
        // Starts as false, so a status without this member reports no waiting reward.
        bool HasOpenReward = false;
        static void Map(foundation::json::Mapper<Status>& m);
    };
    struct RankingData {
        std::vector<Status> RankingStatus;
        static void Map(foundation::json::Mapper<RankingData>& m);
    };
};

}  // namespace features::social::HallOfFame
