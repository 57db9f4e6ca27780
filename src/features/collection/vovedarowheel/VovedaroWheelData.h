#pragma once
// The fortune wheel's records (namespace features::collection::VovedaroWheel): the player's
// items, the prize pools of each kind and rarity, and the answers and push that carry them.
//
//   auto root = json::Read<BaseStatusResponse::Root>(answer["data"], "vovedaro-wheel/status");
//   for (const Item& item : root.Inventory) { ... }
//
// Kind and rarity read from the member's name (any letter case: "token", "R3") or from its
// number, and write as the lower-case name. An item or reward group whose kind or rarity is
// neither (or is missing) is skipped with the mapping's error line: it is never read as a
// token of R1. Members are matched ignoring case.
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::collection::VovedaroWheel {

enum class CreditType : std::int32_t { Token = 0, Ticket = 1 };
enum class Rarity : std::int32_t { R1 = 0, R2 = 1, R3 = 2, R4 = 3, R5 = 4, R6 = 5, R7 = 6 };

// "token", "ticket"; "r1" to "r7".
std::string ToLowerString(CreditType type);
std::string ToLowerString(Rarity rarity);
// "Token", "Ticket"; "R1" to "R7": the letter case of the declaration.
std::string ToDeclaredString(CreditType type);
std::string ToDeclaredString(Rarity rarity);
// The member a JSON value names (its name in any case, or its number); none for another value.
std::optional<CreditType> CreditTypeOf(const foundation::json::Value& value);
std::optional<Rarity> RarityOf(const foundation::json::Value& value);

struct Item {
    CreditType Type = CreditType::Token;
    VovedaroWheel::Rarity Rarity = VovedaroWheel::Rarity::R1;
    std::int32_t Amount = 0;
    std::int32_t UsageCount = 0;

    bool SameKind(CreditType type, VovedaroWheel::Rarity rarity) const {
        return Type == type && Rarity == rarity;
    }
    friend bool operator==(const Item&, const Item&) = default;
};

struct RewardGroup {
    CreditType Type = CreditType::Token;
    VovedaroWheel::Rarity Rarity = VovedaroWheel::Rarity::R1;
    std::optional<std::string> OfferSlug;
    std::vector<core::data::SerializedReward> _rewards;

    // The prizes in the backend's order, top prize first; made anew on each call.
    std::vector<core::data::RewardHelper::Reward> Rewards() const;
};

struct BaseStatusResponse : core::network::BaseResponse {
    struct Config {
        std::int32_t MaxUsage = 0;
        std::vector<RewardGroup> RewardGroups;
        static void Map(foundation::json::Mapper<Config>& m);
    };
    struct Root {
        std::optional<BaseStatusResponse::Config> Config;
        std::vector<Item> Inventory;
        std::optional<core::data::SerializedReward> OpenReward;
        static void Map(foundation::json::Mapper<Root>& m);
    };
    std::optional<Root> Data;
    static void Map(foundation::json::Mapper<BaseStatusResponse>& m);
};

struct PeekResponse : core::network::BaseResponse {
    struct Root {
        std::optional<core::data::SerializedReward> _nextReward;
        // RewardHelper::ToReward of "nextReward"; none without it.
        std::optional<core::data::RewardHelper::Reward> NextReward() const;
        static void Map(foundation::json::Mapper<Root>& m);
    };
    std::optional<Root> Data;
    static void Map(foundation::json::Mapper<PeekResponse>& m);
};

// The body of a "_user_vovedaro-wheel" message: one amount of one kind and rarity.
struct SocketResponse {
    std::int32_t Amount = 0;
    VovedaroWheel::CreditType CreditType = VovedaroWheel::CreditType::Token;
    VovedaroWheel::Rarity Rarity = VovedaroWheel::Rarity::R1;
};

// The message's "payload" -> "payload" as a SocketResponse; none when either payload, the
// amount, the kind or the rarity is missing or unreadable. Never throws.
std::optional<SocketResponse> ReadSocketResponse(const foundation::json::Value& message);

}  // namespace features::collection::VovedaroWheel

namespace foundation::json {

template <>
struct Codec<features::collection::VovedaroWheel::CreditType> {
    using Type = features::collection::VovedaroWheel::CreditType;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(Type v) { return Value(ToLowerString(v)); }
};

template <>
struct Codec<features::collection::VovedaroWheel::Rarity> {
    using Type = features::collection::VovedaroWheel::Rarity;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(Type v) { return Value(ToLowerString(v)); }
};

// Whole records: a kind or rarity that does not read fails the record (so a list skips it).
template <>
struct Codec<features::collection::VovedaroWheel::Item> {
    using Type = features::collection::VovedaroWheel::Item;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(const Type& v);
};

template <>
struct Codec<features::collection::VovedaroWheel::RewardGroup> {
    using Type = features::collection::VovedaroWheel::RewardGroup;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(const Type& v);
};

}  // namespace foundation::json
