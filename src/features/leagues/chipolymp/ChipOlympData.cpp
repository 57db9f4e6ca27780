/*
 * Binds the ladder's records to their JSON keys and converts a step's status between wire form and
 * enum. The Map functions hold the key tables; the status codec reads through StateOf and writes
 * through WireNameOf, which share one name table. CurrentIndex works on steps already read.
 */
#include "features/leagues/chipolymp/ChipOlympData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace features::leagues::ChipOlymp {

namespace {

// The position is the enum's number: index 1, "active", is Current and index 2, "won", is
// Previous. Reordering one side alone would swap meanings.
constexpr std::array<std::string_view, 3> WireNames = {"next", "active", "won"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form makes texts of different length unequal instead of reading past the
    // shorter one. The casts matter because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

State StateOf(const foundation::json::Value& v) {
    if (v.GetType() == foundation::json::Value::Type::Integer) {
        const auto number = v.AsInt64();
        // The range is tested before the cast: 2 becomes Previous, while 3 or -1 becomes Next,
        // which keeps WireNameOf's unchecked index in bounds.
        return number >= 0 && number < static_cast<std::int64_t>(WireNames.size())
                   ? static_cast<State>(number)
                   : State::Next;
    }
    if (v.IsString()) {
        for (std::size_t i = 0; i < WireNames.size(); ++i) {
            if (SameIgnoringCase(v.AsString(), WireNames[i])) {
                return static_cast<State>(i);
            }
        }
    }
    return State::Next;
}

std::string_view WireNameOf(State state) {
    return WireNames[static_cast<std::size_t>(state)];
}

}  // namespace

std::size_t CurrentIndex(const std::vector<Step>& steps) {
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [](const Step& step) { return step.State == State::Current; });
    // An empty list also gives 0, so a caller has to check for steps before indexing with the
    // result.
    return it == steps.end() ? 0 : static_cast<std::size_t>(it - steps.begin());
}

}  // namespace features::leagues::ChipOlymp

namespace foundation::json {

using features::leagues::ChipOlymp::State;

State Codec<State>::Read(const Value& v, ReadContext&) {
    return features::leagues::ChipOlymp::StateOf(v);
}

Value Codec<State>::Write(State v) {
    return Value(features::leagues::ChipOlymp::WireNameOf(v));
}

}  // namespace foundation::json

namespace features::leagues::ChipOlymp {

void StageUpResponse::Map(foundation::json::Mapper<StageUpResponse>& m) {
    m.Field("Target", &StageUpResponse::Target).Key("winAmount");
    m.Field("NextTarget", &StageUpResponse::NextTarget).Key("nextWinAmount");
    m.Field("Win", &StageUpResponse::Win).Key("rewardAmount");
}

void Step::Map(foundation::json::Mapper<Step>& m) {
    m.Field("Number", &Step::Number).Key("step");
    m.Field("Target", &Step::Target).Key("win");
    m.Field("Win", &Step::Win).Key("reward");
    m.Field("State", &Step::State).Key("status");
}

void Data::Map(foundation::json::Mapper<Data>& m) {
    m.Field("Steps", &Data::Steps);
    m.Field("Progress", &Data::Progress).Key("climbProgress");
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data).Key("biggestWinnerData");
}

}  // namespace features::leagues::ChipOlymp
