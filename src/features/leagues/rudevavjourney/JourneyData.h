#pragma once
// The journey's wire records and enumerations (namespace features::leagues::RudevavJourney):
// the nodes of a map and the tasks of a node, as the "journey3/" answers carry them.
//
//   node {"slug": 3, "status": 2, "type": "task-game", "starsTotal": 3, "starsAchieved": 1,
//         "starsCollected": 1, "game": "golden-sevens", "rewards": [...],
//         "requirements": {"starsMin": 4}}
//   task {"id": 7, "status": 0, "type": "spin-count", "goal": 50, "progress": 40,
//         "conditions": {...}, "rewards": [...], "isGoldenSlotUsable": false,
//         "i18nTitle": "Spin 50 times"}
//
// Statuses arrive as their number or their member's name (any case); anything else reads as
// the first member. Node and task types are strings compared exactly (letter case counts):
// any other string is Undefined.
//
// Rules: plain values; main thread only for Game (the running catalogue).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace core::data::Data {
class Game;
}
namespace core::data::RewardHelper {
class Reward;
}

namespace features::leagues::RudevavJourney::Enums {

enum class JourneyStatus : std::int32_t {
    Failed = 0,
    Locked = 1,
    Running = 2,
    Collectable = 3,
    Finished = 4
};
enum class NodeStatus : std::int32_t { Locked = 0, Restricted = 1, Running = 2, Finished = 3 };
enum class NodeType : std::int32_t {
    Undefined = 0,
    Game = 1,
    Video = 2,
    RewardMilestone = 3,
    RewardFinal = 4
};
enum class TaskStatus : std::int32_t { Running = 0, Achieved = 1, Collected = 2 };
enum class TaskType : std::int32_t {
    Undefined = 0,
    SpinCount = 1,
    SpinCountMinBet = 2,
    BetAmountSum = 3,
    WinAmountSum = 4,
    WinAmountSingle = 5,
    WinSpecial = 6,
    WinStreak = 7,
    VideoWatch = 8
};

JourneyStatus JourneyStatusOf(const foundation::json::Value& value);
NodeStatus NodeStatusOf(const foundation::json::Value& value);
TaskStatus TaskStatusOf(const foundation::json::Value& value);
NodeType NodeTypeOf(std::string_view type);
TaskType TaskTypeOf(std::string_view type);
std::string_view NameOf(JourneyStatus status);

}  // namespace features::leagues::RudevavJourney::Enums

namespace features::leagues::RudevavJourney {

struct NodeData {
    struct Requirements {
        std::int32_t starsMin = 0;

        static void Map(foundation::json::Mapper<Requirements>& m);
    };

    std::int32_t index = 0;
    foundation::json::Value status;
    std::string type;
    std::int32_t starsTotal = 0;
    std::int32_t starsCollectable = 0;
    std::int32_t starsCollected = 0;
    std::string gameSlug;
    std::vector<core::data::SerializedReward> _rewards;
    Requirements requirements;

    Enums::NodeStatus Status() const { return Enums::NodeStatusOf(status); }
    Enums::NodeType Type() const { return Enums::NodeTypeOf(type); }
    // The catalogue's game of gameSlug; null without one (or without a catalogue).
    std::shared_ptr<core::data::Data::Game> Game() const;
    std::vector<core::data::RewardHelper::Reward> Rewards() const;
    std::optional<core::data::RewardHelper::Reward> FirstReward() const;
    bool IsCollectable() const { return starsCollectable > 0; }
    bool TasksFinished() const { return starsCollectable + starsCollected == starsTotal; }

    static void Map(foundation::json::Mapper<NodeData>& m);
};

struct TaskData {
    struct Condi {
        std::int64_t minWin = 0;
        std::int64_t minBet = 0;
        std::string winType;

        static void Map(foundation::json::Mapper<Condi>& m);
    };

    std::int32_t id = 0;
    foundation::json::Value status;
    std::string type;
    std::int64_t goal = 0;
    std::int32_t progress = 0;
    Condi conditions;
    std::vector<core::data::SerializedReward> rewards;
    bool isGoldenSlotUsable = false;
    std::string taskDescription;

    Enums::TaskStatus Status() const { return Enums::TaskStatusOf(status); }
    Enums::TaskType Type() const { return Enums::TaskTypeOf(type); }

    static void Map(foundation::json::Mapper<TaskData>& m);
};

}  // namespace features::leagues::RudevavJourney
