/*
 * Reads a cosmetic group from its name or its number, using one table for both, and maps the
 * cosmetic item with its optional shop price. A new group needs a row in that table, otherwise
 * reading it throws even though the enum has it.
 */
#include "core/base/AvatarCosmeticData.h"

#include <array>
#include <string_view>
#include <utility>

namespace foundation::json {
namespace {

using GroupType = core::network::AvatarCosmeticData::GroupType;

constexpr std::array<std::pair<std::string_view, GroupType>, 5> kGroups{{
    {"hat", GroupType::Hat},
    {"frame", GroupType::Frame},
    {"effect", GroupType::Effect},
    {"tournament", GroupType::Tournament},
    {"profile", GroupType::Profile},
}};

// Only the first argument is lowered, so the second must already be lower case: "HAT" matches
// "hat", but swapped arguments would not match. Only the letters A to Z are folded.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

GroupType Codec<GroupType>::Read(const Value& v, ReadContext& c) {
    if (v.IsString()) {
        for (const auto& [name, group] : kGroups) {
            if (SameIgnoringCase(v.AsString(), name)) {
                return group;
            }
        }
    }
    // A string that matched no name also gets here and is left to the integer codec.
    const auto number = Codec<std::int64_t>::Read(v, c);
    for (const auto& entry : kGroups) {
        // Comparing with the table instead of casting keeps out values that are no group: 8 gives
        // Effect, while 3 matches no row and throws.
        if (static_cast<std::int64_t>(entry.second) == number) {
            return entry.second;
        }
    }
    throw TypeError("unknown cosmetic group " + v.ToText());
}

}  // namespace foundation::json

namespace core::network {

void AvatarCosmeticData::PriceShop::Map(foundation::json::Mapper<PriceShop>& m) {
    m.Field("JokerPrice", &PriceShop::JokerPrice);
}

}  // namespace core::network

namespace core::network {

void AvatarCosmeticData::Map(foundation::json::Mapper<AvatarCosmeticData>& m) {
    m.Field("ItemSlug", &AvatarCosmeticData::ItemSlug);
    m.Field("Group", &AvatarCosmeticData::Group);
    m.Field("Status", &AvatarCosmeticData::Status);
    m.Field("Shop", &AvatarCosmeticData::Shop);
}

}  // namespace core::network
