#pragma once
// InitResponse: the answer of both draw calls, "my-rudevav/rudevav/draw/init" and
// "my-rudevav/rudevav/draw/spin" (namespace features::leagues::MyRudevav).
//
//   {"Data": {"Status": 1, "DrawSpins": 4, "DrawNumbers": [37, 12],
//             "DrawPrizes": [{"Current": true, "Possible": false, "AmountChips": 50000,
//                             "AmountText": "50 000"}, ...],
//             "DrawCurrentNumber": 12, "DrawCurrentPrizeChips": null,
//             "Solatium": {"AmountChips": 10000, "AmountText": "10 000"}}}
//
// A prize is "Current" once the matches have secured it and "Possible" while it is the next
// one within reach. DrawCurrentPrizeChips is present only when the draw ended with a win.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::leagues::MyRudevav {

struct InitResponse : core::network::BaseResponse {
    struct DrawPrize {
        bool Current = false;
        bool Possible = false;
        std::int64_t AmountChips = 0;
        std::string AmountText;

        static void Map(foundation::json::Mapper<DrawPrize>& m);
    };
    // The consolation amount has the fields of a prize.
    using SolatiumPrize = DrawPrize;

    struct RudevavData {
        foundation::json::Value Status;
        std::int32_t DrawNext = 0;
        std::int32_t DrawSpins = 0;
        std::vector<std::int32_t> DrawNumbers;
        std::vector<DrawPrize> DrawPrizes;
        std::optional<std::int32_t> DrawCurrentNumber;
        std::optional<std::int64_t> DrawCurrentPrizeChips;
        std::optional<std::string> DrawCurrentPrizeChipsText;
        std::string AmountAfterCollect;
        SolatiumPrize Solatium;

        bool HasWon() const { return DrawCurrentPrizeChips.has_value(); }
        // The first Current prize, -1 when none.
        int CurrentSafeWinField() const;
        // The first Possible prize, -1 when none.
        int PossibleWinField() const;

        static void Map(foundation::json::Mapper<RudevavData>& m);
    };

    std::optional<RudevavData> Data;

    static void Map(foundation::json::Mapper<InitResponse>& m);
};

}  // namespace features::leagues::MyRudevav
