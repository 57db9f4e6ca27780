/*
 * Turns server JSON into the records of the card and the shop. The card is read by hand through
 * small helpers that replace missing or mistyped values with 0 or an empty string, so one bad
 * field does not lose the card; only a missing card object or an unknown status does. The shop's
 * offers go through the declarative Map functions instead.
 */
#include "features/bonuses/scratchcard/ScratchCardData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/json/JsonValue.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

using foundation::json::Value;

// One table serves both directions, so a new state needs an entry here to be read and written.
// Matching is exact and case-sensitive: "Reveal1" is not accepted.
constexpr std::array<std::pair<State, const char*>, 5> kStates = {{
    {State::New, "NEW"},
    {State::Reveal1, "REVEAL1"},
    {State::Reveal2, "REVEAL2"},
    {State::Collectable, "COLLECTABLE"},
    {State::Collected, "COLLECTED"},
}};

// Keys match regardless of case, and a value that is not an object yields none, so callers can
// pass any array element without checking it first.
std::optional<Value> Member(const Value& object, std::string_view key) {
    return object.IsObject() ? object.FindIgnoreCase(key) : std::nullopt;
}

// Missing and mistyped both read as 0: "chips": "500" is a string and gives 0, not 500.
std::int64_t Amount(const Value& object, std::string_view key) {
    const auto value = Member(object, key);
    return value && value->IsNumber() ? value->AsInt64() : 0;
}

std::string Text(const Value& object, std::string_view key) {
    const auto value = Member(object, key);
    return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

std::optional<State> StateFromText(const std::string& text) {
    for (const auto& [state, name] : kStates) {
        if (text == name) {
            return state;
        }
    }
    return std::nullopt;
}

const char* StateText(State state) {
    for (const auto& [value, name] : kStates) {
        if (value == state) {
            return name;
        }
    }
    return "";
}

namespace Common {

bool Data::IsRevealed(std::int32_t index) const {
    return std::find(Revealed.begin(), Revealed.end(), index) != Revealed.end();
}

std::optional<Data> ReadCard(const Value& answer) {
    const auto card = Member(answer, "matchThreeCard");
    if (!card || !card->IsObject()) {
        return std::nullopt;
    }
    const auto state = StateFromText(Text(*card, "status"));
    if (!state) {
        return std::nullopt;
    }
    Data data;
    data.State = *state;
    data.Type = Text(*card, "type");
    data.TripleBonus = Amount(*card, "firstPriceChips");
    if (const auto fields = Member(*card, "fields"); fields && fields->IsArray()) {
        // Every entry adds a tile, even an unreadable one, because "revealed" refers to tiles by
        // position and a skipped entry would shift all later ones.
        for (std::size_t i = 0; i < fields->Size(); ++i) {
            const auto field = fields->At(i);
            data.Tiles.push_back(
                {Text(field, "item"), Amount(field, "chips"), Amount(field, "jokers")});
        }
    }
    if (const auto revealed = Member(*card, "revealed"); revealed && revealed->IsArray()) {
        for (std::size_t i = 0; i < revealed->Size(); ++i) {
            const auto entry = revealed->At(i);
            if (!entry.IsNumber()) {
                continue;
            }
            const auto index = entry.AsInt64();
            // Checks against the tiles actually read, so "fields" has to be parsed first. With six
            // tiles, "revealed": [4, 7, -1] keeps only 4. Repeated indices are kept, so the length
            // of Revealed may exceed the number of distinct tiles.
            if (index >= 0 && index < static_cast<std::int64_t>(Data::TileCount) &&
                index < static_cast<std::int64_t>(data.Tiles.size())) {
                data.Revealed.push_back(static_cast<std::int32_t>(index));
            }
        }
    }
    if (const auto key = Member(*card, "key"); key && key->IsObject()) {
        data.TripleSymbolBonusInfo = {
            Amount(*key, "symbol-horseshoe"), Amount(*key, "symbol-cloverleaf"),
            Amount(*key, "symbol-tripple-seven"), Amount(*key, "symbol-joker")};
    }
    return data;
}

}  // namespace Common

}  // namespace features::bonuses::ThreeLuckySymbols

namespace features::bonuses::ThreeLuckySymbols {

void Option::Map(foundation::json::Mapper<Option>& m) {
    // Key names the JSON member where it differs from the field name, here "itemId"; BuyRequest
    // later sends this value back.
    m.Field("Id", &Option::Id).Key("itemId");
    m.Field("Type", &Option::Type);
    m.Field("SubType", &Option::SubType);
    m.Field("Price", &Option::Price).Key("JokerPrice");
    m.Field("ChipsPrice", &Option::ChipsPrice);
    m.Field("MaxChips", &Option::MaxChips);
    m.Field("MaxJokers", &Option::MaxJokers);
}

}  // namespace features::bonuses::ThreeLuckySymbols

namespace features::bonuses::ThreeLuckySymbols::Response {

void Data::Map(foundation::json::Mapper<Data>& m) {
    m.Field("Options", &Data::Options).Key("shopItems");
}

}  // namespace features::bonuses::ThreeLuckySymbols::Response
