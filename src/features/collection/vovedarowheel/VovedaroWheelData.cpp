/*
 * Turns the wheel's JSON into typed values and back. Kinds and rarities, sent as text or number,
 * go through one table lookup whose index is the enum's value. Items and reward groups are first
 * read into a record that can tell a missing kind or rarity from a real one, and are built only
 * after that check. The push reader unwraps two payload levels and answers none where the codecs
 * would throw. Prizes stay in serialized form until a caller asks for them as rewards.
 */
#include "features/collection/vovedarowheel/VovedaroWheelData.h"

#include <array>
#include <cctype>
#include <exception>

#include "core/network/socket/PushEnvelope.h"
#include "foundation/json/JsonValue.h"

namespace features::collection::VovedaroWheel {

namespace {

namespace json = foundation::json;

// The position is the enum's value ("Ticket" at index 1 is CreditType::Ticket), so a reordering
// here without the same change in the enum would silently swap kinds.
constexpr std::array<std::string_view, 2> TypeNames = {"Token", "Ticket"};
// Positions start at 0 while the names start at 1: the number 2 on the wire is R3, not R2.
constexpr std::array<std::string_view, 7> RarityNames = {"R1", "R2", "R3", "R4", "R5", "R6", "R7"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Tries an integer, then a single digit as text, then a name. The result is below N or none, so
// callers can cast it to the enum without a range check of their own.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names,
                                   const json::Value& value) {
    if (value.GetType() == json::Value::Type::Integer) {
        const auto number = value.AsInt64();
        // The sign is tested before the cast to std::size_t, which would turn -1 into a huge
        // index. With the seven rarities, 6 passes and 7 gives none.
        if (number >= 0 && number < static_cast<std::int64_t>(N)) {
            return static_cast<std::size_t>(number);
        }
        return std::nullopt;
    }
    if (!value.IsString()) {
        return std::nullopt;
    }
    const std::string text = Lower(value.AsString());
    // A number sent as its text, as the backend's lenient scalars are.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        // One digit covers both tables, as neither has more than ten entries. "3" is R4 for a
        // rarity but none for a kind, where N is 2; "10" falls through to the names and matches
        // nothing.
        const auto number = static_cast<std::size_t>(text[0] - '0');
        return number < N ? std::optional(number) : std::nullopt;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (text == Lower(names[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// The wire form of a record: kind and rarity stay none until they read.
struct ItemRecord {
    std::optional<CreditType> Type;
    std::optional<VovedaroWheel::Rarity> Rarity;
    std::int32_t Amount = 0;
    std::int32_t UsageCount = 0;
    static void Map(json::Mapper<ItemRecord>& m) {
        m.Field("Type", &ItemRecord::Type).SuppressErrorLogging();
        m.Field("Rarity", &ItemRecord::Rarity).SuppressErrorLogging();
        m.Field("Amount", &ItemRecord::Amount);
        m.Field("UsageCount", &ItemRecord::UsageCount);
    }
};

struct RewardGroupRecord {
    std::optional<CreditType> Type;
    std::optional<VovedaroWheel::Rarity> Rarity;
    std::optional<std::string> OfferSlug;
    std::vector<core::data::SerializedReward> Rewards;
    static void Map(json::Mapper<RewardGroupRecord>& m) {
        m.Field("Type", &RewardGroupRecord::Type).SuppressErrorLogging();
        m.Field("Rarity", &RewardGroupRecord::Rarity).SuppressErrorLogging();
        m.Field("OfferSlug", &RewardGroupRecord::OfferSlug);
        m.Field("Rewards", &RewardGroupRecord::Rewards);
    }
};

// Amount is optional too, so that a missing amount can be told from a real 0, which is a valid
// count of spins.
struct SocketRecord {
    std::optional<std::int32_t> Amount;
    std::optional<VovedaroWheel::CreditType> Type;
    std::optional<VovedaroWheel::Rarity> Rarity;
    static void Map(json::Mapper<SocketRecord>& m) {
        m.Field("Amount", &SocketRecord::Amount).SuppressErrorLogging();
        m.Field("Type", &SocketRecord::Type).SuppressErrorLogging();
        m.Field("Rarity", &SocketRecord::Rarity).SuppressErrorLogging();
    }
};

// Must run before the codecs dereference Type and Rarity. It throws instead of filling in a
// default, so one bad entry fails as a whole.
template <class R>
void RequireKind(const R& record) {
    if (!record.Type || !record.Rarity) {
        throw json::TypeError("no readable type and rarity");
    }
}

}  // namespace

std::string ToLowerString(CreditType type) {
    return Lower(ToDeclaredString(type));
}

std::string ToLowerString(Rarity rarity) {
    return Lower(ToDeclaredString(rarity));
}

std::string ToDeclaredString(CreditType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the enum falls back to the first name instead of reading past the table. A
    // negative one becomes a huge index in the cast and ends there as well.
    return std::string(index < TypeNames.size() ? TypeNames[index] : TypeNames[0]);
}

std::string ToDeclaredString(Rarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    return std::string(index < RarityNames.size() ? RarityNames[index] : RarityNames[0]);
}

std::optional<CreditType> CreditTypeOf(const json::Value& value) {
    const auto index = IndexOf(TypeNames, value);
    // The cast relies on TypeNames having the order of CreditType.
    return index ? std::optional(static_cast<CreditType>(*index)) : std::nullopt;
}

std::optional<Rarity> RarityOf(const json::Value& value) {
    const auto index = IndexOf(RarityNames, value);
    return index ? std::optional(static_cast<Rarity>(*index)) : std::nullopt;
}

std::vector<core::data::RewardHelper::Reward> RewardGroup::Rewards() const {
    std::vector<core::data::RewardHelper::Reward> rewards;
    rewards.reserve(_rewards.size());
    for (const auto& reward : _rewards) {
        rewards.push_back(core::data::RewardHelper::ToReward(reward));
    }
    return rewards;
}

std::optional<core::data::RewardHelper::Reward> PeekResponse::Root::NextReward() const {
    if (!_nextReward) {
        return std::nullopt;
    }
    return core::data::RewardHelper::ToReward(*_nextReward);
}

std::optional<SocketResponse> ReadSocketResponse(const json::Value& message) {
    // The push nests one envelope in another: the outer payload is itself an envelope, and its
    // payload holds the amount, kind and rarity.
    const auto outer = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!outer) {
        return std::nullopt;
    }
    const auto inner = core::network::PushEnvelope::Read(*outer).ObjectPayload();
    if (!inner) {
        return std::nullopt;
    }
    SocketRecord record;
    try {
        // The mapping can throw on malformed input; the catch turns that into none, so the push
        // handler needs only one check.
        record = json::Read<SocketRecord>(*inner, "_user_vovedaro-wheel");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!record.Amount || !record.Type || !record.Rarity) {
        return std::nullopt;
    }
    return SocketResponse{*record.Amount, *record.Type, *record.Rarity};
}

}  // namespace features::collection::VovedaroWheel

namespace foundation::json {

namespace VovedaroWheel = features::collection::VovedaroWheel;

// A codec has to return a value or fail, so the lookup's none becomes an exception here, with the
// offending JSON in its text.
VovedaroWheel::CreditType Codec<VovedaroWheel::CreditType>::Read(const Value& v, ReadContext&) {
    if (const auto type = VovedaroWheel::CreditTypeOf(v)) {
        return *type;
    }
    throw TypeError("not a credit type: " + v.Dump());
}

VovedaroWheel::Rarity Codec<VovedaroWheel::Rarity>::Read(const Value& v, ReadContext&) {
    if (const auto rarity = VovedaroWheel::RarityOf(v)) {
        return *rarity;
    }
    throw TypeError("not a rarity: " + v.Dump());
}

// Goes through ItemRecord because Item's own defaults are Token and R1: read directly, an entry
// without a rarity would pass for a valid R1 item.
VovedaroWheel::Item Codec<VovedaroWheel::Item>::Read(const Value& v, ReadContext& c) {
    const auto record = Codec<VovedaroWheel::ItemRecord>::Read(v, c);
    VovedaroWheel::RequireKind(record);
    return {*record.Type, *record.Rarity, record.Amount, record.UsageCount};
}

Value Codec<VovedaroWheel::Item>::Write(const VovedaroWheel::Item& v) {
    Value object = Value::Object();
    // Keys are written in camel case though the record's Map names them "Type" or "UsageCount";
    // reading ignores case, so written items read back.
    object.Set("type", Codec<VovedaroWheel::CreditType>::Write(v.Type));
    object.Set("rarity", Codec<VovedaroWheel::Rarity>::Write(v.Rarity));
    object.Set("amount", Value(v.Amount));
    object.Set("usageCount", Value(v.UsageCount));
    return object;
}

VovedaroWheel::RewardGroup Codec<VovedaroWheel::RewardGroup>::Read(const Value& v, ReadContext& c) {
    // Not const, unlike the item's record: the slug and the prize list are moved out below, and a
    // const record would make those moves copies.
    auto record = Codec<VovedaroWheel::RewardGroupRecord>::Read(v, c);
    VovedaroWheel::RequireKind(record);
    return {*record.Type, *record.Rarity, std::move(record.OfferSlug), std::move(record.Rewards)};
}

Value Codec<VovedaroWheel::RewardGroup>::Write(const VovedaroWheel::RewardGroup& v) {
    Value object = Value::Object();
    object.Set("type", Codec<VovedaroWheel::CreditType>::Write(v.Type));
    object.Set("rarity", Codec<VovedaroWheel::Rarity>::Write(v.Rarity));
    object.Set("offerSlug", Codec<std::optional<std::string>>::Write(v.OfferSlug));
    // Writes the serialized prizes as they were received, not the converted list of Rewards().
    object.Set("rewards", Codec<std::vector<core::data::SerializedReward>>::Write(v._rewards));
    return object;
}

}  // namespace foundation::json

namespace features::collection::VovedaroWheel {

void BaseStatusResponse::Config::Map(foundation::json::Mapper<Config>& m) {
    m.Field("MaxUsage", &Config::MaxUsage);
    m.Field("RewardGroups", &Config::RewardGroups);
}

void BaseStatusResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Config", &Root::Config);
    // Inventory and OpenReward travel under other names than their members: "items" and "reward".
    m.Field("Inventory", &Root::Inventory).Key("items");
    m.Field("OpenReward", &Root::OpenReward).Key("reward");
}

void BaseStatusResponse::Map(foundation::json::Mapper<BaseStatusResponse>& m) {
    m.Field("Data", &BaseStatusResponse::Data);
}

void PeekResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("NextReward", &Root::_nextReward);
}

void PeekResponse::Map(foundation::json::Mapper<PeekResponse>& m) {
    m.Field("Data", &PeekResponse::Data);
}

}  // namespace features::collection::VovedaroWheel
