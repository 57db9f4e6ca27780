#pragma once
// AvatarCosmeticData: one cosmetic item of an avatar (hat, frame, effect ...), as the
// heartbeat, the cosmetic calls and other players' avatar data carry it.
//
// An item is identified by its slug: two items with the same ItemSlug are equal and hash
// alike, whatever their other members say. Shop is present only while the item is for sale.
// The group reads from its number (2, 4, 8, 16, 32) or from its name in any case ("hat").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct AvatarCosmeticData {
    enum class GroupType { Hat = 2, Frame = 4, Effect = 8, Tournament = 16, Profile = 32 };

    struct PriceShop {
        std::int32_t JokerPrice = 0;  // the price in jokers
        static void Map(foundation::json::Mapper<PriceShop>& m);
    };

    std::string ItemSlug;
    GroupType Group = GroupType::Hat;
    std::string Status;  // "active" while equipped
    std::optional<PriceShop> Shop;

    bool Equipped() const { return Status == "active"; }
    bool Purchased() const { return !Shop.has_value(); }
    std::int32_t JokerPrice() const { return Shop ? Shop->JokerPrice : 0; }

    friend bool operator==(const AvatarCosmeticData& a, const AvatarCosmeticData& b) {
        return &a == &b || a.ItemSlug == b.ItemSlug;
    }

    static void Map(foundation::json::Mapper<AvatarCosmeticData>& m);
};

}  // namespace core::network

namespace foundation::json {

template <>
struct Codec<core::network::AvatarCosmeticData::GroupType> {
    using GroupType = core::network::AvatarCosmeticData::GroupType;
    static GroupType Read(const Value& v, ReadContext& c);
    static Value Write(GroupType v) { return Value(static_cast<std::int64_t>(v)); }
};

}  // namespace foundation::json

template <>
struct std::hash<core::network::AvatarCosmeticData> {
    std::size_t operator()(const core::network::AvatarCosmeticData& item) const {
        return item.ItemSlug.empty() ? 0 : std::hash<std::string>{}(item.ItemSlug);
    }
};
