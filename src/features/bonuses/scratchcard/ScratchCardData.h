#pragma once
// The scratch card's records (namespace features::bonuses::ThreeLuckySymbols): the card of
// nine tiles as the get, reveal and collect answers carry it under "matchThreeCard", and the
// shops' offers.
//
//   {"status": "REVEAL1", "type": "chips", "firstPriceChips": 0, "revealed": [4],
//    "fields": [{"item": "symbol-horseshoe", "chips": 500, "jokers": 0}, ...],
//    "key": {"symbol-horseshoe": 5000, ...}}      // or "key": [] (all 0)
//
// ReadCard reads by hand: a tile's unreadable "chips" or "jokers" reads 0 without a log line;
// a "revealed" entry outside 0..8 or beyond the tiles is dropped; an unknown status fails.
//
// Rules: any thread; pure.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace foundation::json {
class Value;
}

namespace features::bonuses::ThreeLuckySymbols {

enum class State : std::int32_t {
    New = 0,
    Reveal1 = 1,
    Reveal2 = 2,
    Collectable = 3,
    Collected = 4
};

std::optional<State> StateFromText(const std::string& text);
const char* StateText(State state);

namespace Common {

struct Tile {
    std::string SymbolType;
    std::int64_t Chips = 0;
    std::int64_t Jokers = 0;

    // Chips or jokers, and a symbol: what a tile needs to be shown.
    bool HasPrize() const { return (Chips > 0 || Jokers > 0) && !SymbolType.empty(); }
};

struct TripleSymbolBonusInfo {
    std::int64_t Horseshoe = 0;
    std::int64_t Clover = 0;
    std::int64_t Seven = 0;
    std::int64_t Joker = 0;
};

struct Data {
    static constexpr std::size_t TileCount = 9;

    ThreeLuckySymbols::State State = ThreeLuckySymbols::State::New;
    std::vector<Tile> Tiles;
    std::vector<std::int32_t> Revealed;
    std::int64_t TripleBonus = 0;
    std::string Type;
    Common::TripleSymbolBonusInfo TripleSymbolBonusInfo;

    bool IsRevealed(std::int32_t index) const;
};

// The card of an answer object ("matchThreeCard"); none when it has none or it cannot be read.
std::optional<Data> ReadCard(const foundation::json::Value& answer);

}  // namespace Common

struct Option {
    std::string Id;
    std::string Type;
    std::string SubType;
    std::int32_t Price = 0;
    std::int64_t ChipsPrice = 0;
    std::int64_t MaxChips = 0;
    std::optional<std::int64_t> MaxJokers;

    static void Map(foundation::json::Mapper<Option>& m);
};

namespace Response {
struct Data {
    std::vector<Option> Options;
    static void Map(foundation::json::Mapper<Data>& m);
};
}  // namespace Response

}  // namespace features::bonuses::ThreeLuckySymbols
