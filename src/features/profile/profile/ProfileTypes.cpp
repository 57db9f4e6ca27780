/*
 * Converts the tab and field enums to their names and, for tabs, back again. Each enum's numeric
 * value is the index into its name table, so the order of a table must follow its enum.
 */
#include "features/profile/profile/ProfileTypes.h"

#include <array>
#include <charconv>

#include "features/profile/profile/UpdateType.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr std::array<std::string_view, 4> ViewNames = {"Profile", "Avatar", "Account", "Personal"};
constexpr std::array<std::string_view, 13> UpdateNames = {
    "Email", "Password", "Forename", "Address", "Birthday", "City", "Country",
    "State", "Zip",      "Lastname", "Phone",   "Gender",   "Name"};

}  // namespace

// A negative value turns into a huge index in the cast, so the single upper bound check covers
// both ends.
std::string_view ViewTypeName(ViewType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < ViewNames.size() ? ViewNames[index] : std::string_view{};
}

// Names are tried first, then a decimal number that must use up the whole text: "2" and "02" give
// Account, while "2x", "+2", "-1" and "4" give none.
std::optional<ViewType> ParseViewType(std::string_view text) {
    for (std::size_t i = 0; i < ViewNames.size(); ++i) {
        if (text == ViewNames[i]) {
            return static_cast<ViewType>(i);
        }
    }
    int number = -1;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || at != end || number < 0 ||
        number >= static_cast<int>(ViewNames.size())) {
        return std::nullopt;
    }
    return static_cast<ViewType>(number);
}

std::string_view UpdateTypeName(UpdateType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < UpdateNames.size() ? UpdateNames[index] : std::string_view{};
}

// Lowercases ASCII letters only, independent of the locale: "Forename" becomes "forename". An
// undefined type gives an empty key.
std::string UpdateTypeKey(UpdateType type) {
    std::string key(UpdateTypeName(type));
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

}  // namespace features::profile::ProfileV2
