#pragma once
// The dice board's records (namespace features::minigames::TreasureQuest), as the backend sends
// them under "Data" of every answer and under "payload" of "_user_board-game2"; keys match the
// member names in any case, a missing key keeps the default.
//
//   {"status": "running", "Progress": 12.5, "FieldPosition": 3, "Stage": 1, "AmountThrows": 2,
//    "JokerThrowCosts": 5, "Movement": [{"newFieldPosition": 2}, {"newFieldPosition": 3}],
//    "RolledDices": {"dice1": {"number": 1}, "dice2": {"number": 0, "reward": {...}}},
//    "DiceRewards": [null, {...}], "FieldReward": {...}, "FinalRewards": [{...}, ...]}
//
// The server owns every rule; the client only stores, merges and shows. A socket payload is
// merged (UpdateData), every answer replaces the whole state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::TreasureQuest {

enum class GameStatus { Closed = 0, Pending = 1, Collectable = 2, Running = 3, Expired = 4 };

// Which call or push changed the held state last; the views react to it once per frame.
enum class ModifiedBy {
    GetInfo = 0,
    RunPending = 1,
    DiceRoll = 2,
    DiceBuy = 3,
    CollectDiceRewards = 4,
    CollectFieldReward = 5,
    CollectFinalReward = 6,
    Socket = 7,
};

// Flags of the reward popup's content.
enum class RewardType { None = 0, FieldReward = 1, DiceReward = 2, Both = 3 };

std::string_view ToString(ModifiedBy by);
std::string_view ToString(RewardType type);
// "collectable", "expired", "running", "pending", "closed" exactly; anything else Running.
GameStatus ParseStatus(const std::string& text);

// One jump of a throw's path.
struct FieldPosition {
    std::int32_t newFieldPosition = 0;
    static void Map(foundation::json::Mapper<FieldPosition>& m);
};

// One die: 1 or more a number face, below 1 the reward face.
struct DiceData {
    std::int32_t number = 0;
    std::optional<core::data::SerializedReward> reward;
    static void Map(foundation::json::Mapper<DiceData>& m);
};

struct RollDiceData {
    std::optional<DiceData> dice1;
    std::optional<DiceData> dice2;
    static void Map(foundation::json::Mapper<RollDiceData>& m);
};

struct DataResponse {
    static constexpr std::int32_t LastStage = 3;

    std::string StatusString;
    double Progress = 0;
    std::int32_t FieldPosition = 0;
    std::int32_t StageValue = 0;
    std::int32_t AmountThrows = 0;
    std::int32_t JokerThrowCosts = 0;
    std::vector<TreasureQuest::FieldPosition> Movement;
    std::optional<RollDiceData> RolledDices;
    std::string Theme;
    std::vector<std::optional<core::data::SerializedReward>> DiceRewards;
    std::optional<core::data::SerializedReward> FieldReward;
    std::vector<std::optional<core::data::SerializedReward>> FinalRewards;
    // Set by the client, never sent.
    TreasureQuest::ModifiedBy ModifiedBy = TreasureQuest::ModifiedBy::GetInfo;

    GameStatus Status() const { return ParseStatus(StatusString); }
    // The stage within 0 to 3 (4 or more reads 3, below 0 reads 0).
    std::int32_t Stage() const;
    // Stores Stage() back, so that a stage of 5 is kept as 3.
    void NormalizeStage() { StageValue = Stage(); }

    // Merges a socket payload: a non-empty status replaces; Progress, FieldPosition and
    // AmountThrows are always copied; dice only into held dice; the rest never changes.
    void UpdateData(const DataResponse& payload);

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct RequestDataResponse : core::network::BaseResponse {
    std::optional<DataResponse> Data;
    static void Map(foundation::json::Mapper<RequestDataResponse>& m);
};

}  // namespace features::minigames::TreasureQuest
