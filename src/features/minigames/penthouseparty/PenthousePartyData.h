#pragma once
// The penthouse challenge's wire records (namespace features::minigames::PenthouseParty). Keys
// match without regard to case. The three answers carry their record under "data" beside the
// envelope's keys; the three pushes are the message's "payload" itself:
//
//   {"status":200,"data":{"level":1,"spinBase":10,"spinCurrent":3,"winTarget":5000000,
//    "rewardChips":250000,"nextRewardChips":500000,"winCurrent":1200000,"progress":24,
//    "status":"progress"}}
//   {"status":"level-failed","level":0,"failedLevel":3,"spinBase":10,"spinCurrent":0,...}

#include <cstdint>
#include <optional>
#include <string>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::PenthouseParty {

// Which update last changed the record; in EventData::Status the floor's state at init.
enum class ModifiedBy : int {
    Init = 0,
    Progress = 1,
    LevelSuccess = 2,
    LevelFailed = 3,
    Proceed = 4,
    Collect = 5,
};

// The push statuses and what they select.
inline constexpr std::string_view ProgressStatus = "progress";
inline constexpr std::string_view LevelSuccessStatus = "next-level-play-request";
inline constexpr std::string_view LevelFailedStatus = "level-failed";

// The floor's fields under the keys every answer and push shares; each record maps the ones it
// has.
template <class T>
void MapFloor(foundation::json::Mapper<T>& m) {
    if constexpr (requires { &T::Level; }) {
        m.Field("Level", &T::Level);
    }
    if constexpr (requires { &T::FailedAtLevel; }) {
        m.Field("FailedAtLevel", &T::FailedAtLevel).Key("failedLevel");
    }
    if constexpr (requires { &T::MaxAttempts; }) {
        m.Field("MaxAttempts", &T::MaxAttempts).Key("spinBase");
    }
    m.Field("Attempts", &T::Attempts).Key("spinCurrent");
    if constexpr (requires { &T::Target; }) {
        m.Field("Target", &T::Target).Key("winTarget");
    }
    if constexpr (requires { &T::TargetReward; }) {
        m.Field("TargetReward", &T::TargetReward).Key("rewardChips");
    }
    if constexpr (requires { &T::NextTargetReward; }) {
        m.Field("NextTargetReward", &T::NextTargetReward).Key("nextRewardChips");
    }
    m.Field("AbsoluteChipsWonOverAllAttempts", &T::AbsoluteChipsWonOverAllAttempts)
        .Key("winCurrent");
    m.Field("RelativeChipsWonOverAllAttempts", &T::RelativeChipsWonOverAllAttempts).Key("progress");
}

// The init answer's "data".
struct InitData {
    int Level = 0;
    int MaxAttempts = 0;
    int Attempts = 0;
    std::int64_t Target = 0;
    std::int64_t TargetReward = 0;
    std::int64_t NextTargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    // Set after the mapping from "data"."status" (InitRequest).
    ModifiedBy Status = ModifiedBy::Init;
    static void Map(foundation::json::Mapper<InitData>& m);
};

// The collect answer's "data" (no next reward).
struct CollectData {
    int Level = 0;
    int MaxAttempts = 0;
    int Attempts = 0;
    std::int64_t Target = 0;
    std::int64_t TargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    static void Map(foundation::json::Mapper<CollectData>& m);
};

// The playOn answer's "data".
struct ProceedData {
    int Level = 0;
    int MaxAttempts = 0;
    int Attempts = 0;
    std::int64_t Target = 0;
    std::int64_t TargetReward = 0;
    std::int64_t NextTargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    static void Map(foundation::json::Mapper<ProceedData>& m);
};

struct InitResponse : core::network::BaseResponse {
    using InternalData = InitData;
    std::optional<InitData> Data;
    static void Map(foundation::json::Mapper<InitResponse>& m);
};

struct CollectResponse : core::network::BaseResponse {
    using InternalData = CollectData;
    std::optional<CollectData> Data;
    static void Map(foundation::json::Mapper<CollectResponse>& m);
};

struct ProceedResponse : core::network::BaseResponse {
    using InternalData = ProceedData;
    std::optional<ProceedData> Data;
    static void Map(foundation::json::Mapper<ProceedResponse>& m);
};

// The "progress" push.
struct ProgressResponse {
    std::string Status;
    int Attempts = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    static void Map(foundation::json::Mapper<ProgressResponse>& m);
};

// The "next-level-play-request" push.
struct LevelSuccessResponse {
    std::string Status;
    int Attempts = 0;
    std::int64_t NextTargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    static void Map(foundation::json::Mapper<LevelSuccessResponse>& m);
};

// The "level-failed" push.
struct LevelFailedResponse {
    std::string Status;
    int Level = 0;
    int FailedAtLevel = 0;
    int MaxAttempts = 0;
    int Attempts = 0;
    std::int64_t Target = 0;
    std::int64_t TargetReward = 0;
    std::int64_t NextTargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    static void Map(foundation::json::Mapper<LevelFailedResponse>& m);
};

}  // namespace features::minigames::PenthouseParty
