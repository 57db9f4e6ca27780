#pragma once
// BlitzBingoLine: what the player sees of the bingo event, a line at each change:
//
//   "Bingo: running 3/10"                        the status and the ball count
//   "Bingo: ball 17 | hits 3 | missed 1"         a ball entering the round's track (the hits
//                                                so far, the numbers shown missed)
//   "Bingo: bingo row 2 | collect 12 500"        the collect layer ("no bingo" without a line)

#include <cstdint>
#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::BlitzBingo {

enum class BingoStatus : int;

class BlitzBingoLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string StatusName(BingoStatus status);
    // "12 500" of 12500.
    static std::string Amount(std::int64_t chips);

private:
    ui::player::LastLine _status;
    ui::player::LastLine _ball;
    ui::player::LastLine _collect;
};

}  // namespace features::minigames::BlitzBingo
