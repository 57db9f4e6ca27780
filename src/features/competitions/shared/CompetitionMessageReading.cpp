/*
 * Holds the strict number parsing, the enumeration names for log lines and the JSON shape of
 * commands. The number helpers never fail towards the caller: a text they cannot read counts as 0,
 * and the sort relies on that to give each entry a usable key. The name functions share one table
 * lookup that falls back to the number.
 */
#include "features/competitions/shared/CompetitionMessageReading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/extensions/Text.h"

namespace features::competitions::Competition2Shared::Reading {
namespace {

// The value arrives as an int, so signed and unsigned bytes share one range check; -1 becomes "-1"
// instead of indexing the table.
template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) {
        return names[static_cast<std::size_t>(value)];
    }
    return std::to_string(value);
}

double FloatOf(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12.5" gives 12.5 but "12%" gives 0. "nan" parses without
    // an error, yet a NaN key would break the ordering std::stable_sort requires, hence the
    // isfinite test.
    return error == std::errc() && last == end && std::isfinite(value) ? value : 0;
}

}  // namespace

std::int64_t PlainParse(std::string_view text) {
    // from_chars accepts no leading plus sign, so it is removed first: "+7" gives 7.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Trailing characters, an empty text and a value beyond 64 bits all give 0.
    return error == std::errc() && last == end ? value : 0;
}

std::int32_t ProgressOf(std::string_view text) {
    // A tiny fraction such as "5e-05" is caught before the whole-number conversion sees its
    // exponent. The search is for a lower-case "e" only.
    if (text.find("e-") != std::string_view::npos) {
        return 0;
    }
    return foundation::ExtensionMethods::ToInt(text);
}

StepRewards SortedByProgress(StepRewards rewards) {
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const GameStepReward& a, const GameStepReward& b) {
                         // Comparing numbers rather than texts puts "9" before "10".
                         return FloatOf(a.Progress) < FloatOf(b.Progress);
                     });
    return rewards;
}

std::string PayloadName(std::uint8_t tag) {
    // The position in the table is the tag's value, so the order matters: 2 gives "ClientStatus"
    // and 9 gives "9".
    static constexpr std::array<const char*, 4> names = {"NONE", "ClientGame", "ClientStatus",
                                                         "ClientClaim"};
    return NameOf(names, tag);
}

std::string UserStatusName(std::int8_t status) {
    static constexpr std::array<const char*, 6> names = {"UNKNOWN", "MATCHING", "RUNNING",
                                                         "PENDING", "PAID",     "OPTIN"};
    return NameOf(names, status);
}

std::string GameStatusName(std::int8_t status) {
    static constexpr std::array<const char*, 5> names = {"NONE", "PREPARING", "RUNNING", "FINISHED",
                                                         "CANCELED"};
    return NameOf(names, status);
}

foundation::json::Value Command(std::string_view type) {
    auto command = foundation::json::Value::Object();
    command.Set("type", foundation::json::Value(type));
    return command;
}

foundation::json::Value Command(std::string_view type, foundation::json::Value data) {
    // Starting from the shorter overload puts "type" ahead of "data"; a command made by that
    // overload alone has no "data" key.
    auto command = Command(type);
    command.Set("data", std::move(data));
    return command;
}

}  // namespace features::competitions::Competition2Shared::Reading
