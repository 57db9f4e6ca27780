/*
 * Builds the start call's body and holds two helpers for backend data: a checked narrowing of spin
 * counts and a repair of raw answer text that runs before parsing.
 */
#include "features/lobby/spinbot/SpinBotRequests.h"

#include <limits>
#include <stdexcept>

#include "foundation/json/JsonValue.h"

namespace features::lobby::SpinBot {

// Throws instead of wrapping: 2147483647 passes, 2147483648 does not.
int NarrowSpins(std::int64_t spins) {
    if (spins < std::numeric_limits<int>::min() || spins > std::numeric_limits<int>::max()) {
        throw std::overflow_error("spin count " + std::to_string(spins) +
                                  " does not fit in 32 bits");
    }
    return static_cast<int>(spins);
}

std::string EmptyListDataToObject(std::string text) {
    static constexpr std::string_view From = "\"data\":[]";
    static constexpr std::string_view To = "\"data\":{}";
    // The search resumes behind each replacement, so every match is handled once. Only the exact
    // text without spaces matches; a list with entries stays as it is.
    for (auto at = text.find(From); at != std::string::npos; at = text.find(From, at + To.size())) {
        text.replace(at, From.size(), To);
    }
    return text;
}

StartRequest::StartRequest(const Conditions& conditions) : EmptyListDataRequest(Path) {
    using foundation::json::Value;
    AddField("bet", Value(conditions.Bet));
    // Unset conditions are left out of the body altogether, not sent as zero or null.
    if (conditions.Spins) {
        AddField("spins", Value(*conditions.Spins));
    }
    if (conditions.Chips) {
        AddField("chips", Value(static_cast<std::int64_t>(*conditions.Chips)));
    }
    if (conditions.Wallet) {
        AddField("wallet", Value(*conditions.Wallet));
    }
    AddField("useBoosters", Value(conditions.UseBoosters));
}

}  // namespace features::lobby::SpinBot

namespace features::lobby::SpinBot {

void GetData::Map(foundation::json::Mapper<GetData>& m) {
    m.Field("Slot", &GetData::Slot);
    m.Field("Stats", &GetData::Stats);
}

}  // namespace features::lobby::SpinBot
