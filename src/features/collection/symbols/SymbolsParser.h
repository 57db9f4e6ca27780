#pragma once
// The card album's two pushes (namespace features::collection::Symbols).
//
//   SymbolsParser::ParseMessage(feature, message);             // "_user_symbols:status:update"
//   SymbolsAlternativeParser::ParseMessage(feature, message);  // "..._quickwin-alternative"
//
// Status push, by "payload"."event": "card-update" sets the cards, then the quick wins;
// "quickwin-update" the quick wins, the progress, then the amount; "booster-pack-update" the
// open packs, then the current pack. Every member the event names is read before any is set:
// one that is absent or of the wrong type drops the push whole (a warning); JSON null sets no
// list (or no pack). Another event logs "Symbols '<event>' not implemented yet!".
//
// Alternative push: with both "quickwin" and "data" objects it opens the failed-booster popup
// with the data's theme and bet size and the quick win's bet size; otherwise nothing.
//
// Rules: main thread only; a push that is not read changes nothing.

#include <cstdint>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace features::collection::Symbols {

class Feature;

struct SymbolsParser {
    static void ParseMessage(Feature& feature, const foundation::json::Value& message);
};

struct SymbolsAlternativeParser {
    struct AlternativeQuickWinData {
        struct BoosterPackCfg {
            std::string Slug;
            std::string Type;
            std::int32_t CardsAmount = 0;
            static void Map(foundation::json::Mapper<BoosterPackCfg>& m);
        };
        std::string BookTheme;
        std::string BookTitle;
        std::int64_t BetSize = 0;
        BoosterPackCfg BoosterPackConfig;
        static void Map(foundation::json::Mapper<AlternativeQuickWinData>& m);
    };

    static void ParseMessage(Feature& feature, const foundation::json::Value& message);
};

}  // namespace features::collection::Symbols
