/*
 * Turns the journey's JSON into typed nodes and tasks. The Map methods bind the fields, the
 * functions in Enums translate statuses and type names, and the NodeData getters resolve the game
 * and convert the rewards on request. Unknown input doesn't fail: it falls back to an enum's zero
 * value or to Undefined.
 */
#include "features/leagues/rudevavjourney/JourneyData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/RewardHelper.h"

namespace features::leagues::RudevavJourney {

namespace Enums {

namespace {

// The four-iterator std::equal also compares lengths, so a mere prefix such as "Run" does not
// match "Running".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts a status as a number or as a name in any letter case. The position in `names` is the
// enum's value, so the order of each list must follow its enum.
template <class E, std::size_t N>
E FromWire(const foundation::json::Value& value, const std::array<std::string_view, N>& names) {
    if (value.GetType() == foundation::json::Value::Type::Integer) {
        const auto number = value.AsInt64();
        // With five names, 3 gives the fourth, "Collectable", while 7 or -1 is out of range and
        // gives the zero value, "Failed".
        return number >= 0 && number < static_cast<std::int64_t>(N) ? static_cast<E>(number) : E{};
    }
    if (value.IsString()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (SameIgnoringCase(value.AsString(), names[i])) {
                return static_cast<E>(i);
            }
        }
    }
    // Reached by unknown names and by other JSON types such as null. The zero value is the first
    // name in the list: "Locked" for a node, "Running" for a task.
    return E{};
}

// Used in both directions, by JourneyStatusOf for reading and NameOf for writing, so a change here
// affects both.
constexpr std::array<std::string_view, 5> JourneyStatusNames = {"Failed", "Locked", "Running",
                                                                "Collectable", "Finished"};

}  // namespace

JourneyStatus JourneyStatusOf(const foundation::json::Value& value) {
    return FromWire<JourneyStatus>(value, JourneyStatusNames);
}

NodeStatus NodeStatusOf(const foundation::json::Value& value) {
    static constexpr std::array<std::string_view, 4> Names = {"Locked", "Restricted", "Running",
                                                              "Finished"};
    return FromWire<NodeStatus>(value, Names);
}

TaskStatus TaskStatusOf(const foundation::json::Value& value) {
    static constexpr std::array<std::string_view, 3> Names = {"Running", "Achieved", "Collected"};
    return FromWire<TaskStatus>(value, Names);
}

// Compares exactly, unlike the statuses: "Task-Game" gives Undefined. The pairs name their values,
// so their order is free.
NodeType NodeTypeOf(std::string_view type) {
    static constexpr std::array<std::pair<std::string_view, NodeType>, 4> Types = {{
        {"task-game", NodeType::Game},
        {"task-video", NodeType::Video},
        {"reward-milestone", NodeType::RewardMilestone},
        {"reward-final", NodeType::RewardFinal},
    }};
    for (const auto& [name, value] : Types) {
        if (name == type) {
            return value;
        }
    }
    return NodeType::Undefined;
}

// Exact match as for node types; a new task type stays Undefined until it has a pair here.
TaskType TaskTypeOf(std::string_view type) {
    static constexpr std::array<std::pair<std::string_view, TaskType>, 8> Types = {{
        {"spin-count", TaskType::SpinCount},
        {"spin-count-min-bet", TaskType::SpinCountMinBet},
        {"bet-amount-sum", TaskType::BetAmountSum},
        {"win-amount-sum", TaskType::WinAmountSum},
        {"win-amount-single", TaskType::WinAmountSingle},
        {"win-special", TaskType::WinSpecial},
        {"win-streak", TaskType::WinStreak},
        {"video-watch", TaskType::VideoWatch},
    }};
    for (const auto& [name, value] : Types) {
        if (name == type) {
            return value;
        }
    }
    return TaskType::Undefined;
}

std::string_view NameOf(JourneyStatus status) {
    // A negative status turns into a very large index, so one comparison catches values off either
    // end and gives "Failed".
    const auto index = static_cast<std::size_t>(status);
    return index < JourneyStatusNames.size() ? JourneyStatusNames[index] : "Failed";
}

}  // namespace Enums

// Looks the game up on each call instead of keeping it. Null without a data manager or for a node
// without a game, so callers must check.
std::shared_ptr<core::data::Data::Game> NodeData::Game() const {
    auto* data = core::data::DataManager::Running();
    if (!data || gameSlug.empty()) {
        return nullptr;
    }
    return data->Games().GetGame(gameSlug);
}

// Converts the stored rewards anew on each call and keeps their order, so the first entry matches
// FirstReward.
std::vector<core::data::RewardHelper::Reward> NodeData::Rewards() const {
    std::vector<core::data::RewardHelper::Reward> rewards;
    rewards.reserve(_rewards.size());
    for (const auto& reward : _rewards) {
        rewards.push_back(core::data::RewardHelper::ToReward(reward));
    }
    return rewards;
}

// Converts just the first reward; a node without rewards gives nullopt, not an empty reward.
std::optional<core::data::RewardHelper::Reward> NodeData::FirstReward() const {
    if (_rewards.empty()) {
        return std::nullopt;
    }
    return core::data::RewardHelper::ToReward(_rewards.front());
}

}  // namespace features::leagues::RudevavJourney

namespace features::leagues::RudevavJourney {

void NodeData::Requirements::Map(foundation::json::Mapper<Requirements>& m) {
    m.Field("starsMin", &Requirements::starsMin);
}

void NodeData::Map(foundation::json::Mapper<NodeData>& m) {
    // Key gives the JSON name where it differs from the field's: a node's index is read from
    // "slug", which is not the game's slug.
    m.Field("index", &NodeData::index).Key("slug");
    m.Field("status", &NodeData::status);
    m.Field("type", &NodeData::type);
    m.Field("starsTotal", &NodeData::starsTotal);
    // The stars named "starsAchieved" in the JSON are the collectable ones here; those already
    // collected have their own field below.
    m.Field("starsCollectable", &NodeData::starsCollectable).Key("starsAchieved");
    m.Field("starsCollected", &NodeData::starsCollected);
    m.Field("gameSlug", &NodeData::gameSlug).Key("game");
    m.Field("_rewards", &NodeData::_rewards).Key("rewards");
    m.Field("requirements", &NodeData::requirements);
}

void TaskData::Condi::Map(foundation::json::Mapper<Condi>& m) {
    m.Field("minWin", &Condi::minWin);
    m.Field("minBet", &Condi::minBet);
    m.Field("winType", &Condi::winType);
}

void TaskData::Map(foundation::json::Mapper<TaskData>& m) {
    m.Field("id", &TaskData::id);
    m.Field("status", &TaskData::status);
    m.Field("type", &TaskData::type);
    m.Field("goal", &TaskData::goal);
    m.Field("progress", &TaskData::progress);
    m.Field("conditions", &TaskData::conditions);
    m.Field("rewards", &TaskData::rewards);
    m.Field("isGoldenSlotUsable", &TaskData::isGoldenSlotUsable);
    // The description is read from "i18nTitle"; the other task fields share their JSON names.
    m.Field("taskDescription", &TaskData::taskDescription).Key("i18nTitle");
}

}  // namespace features::leagues::RudevavJourney
