#pragma once
// RichSpoilsLine: what the player sees of the suitcase game, a line at each change:
//
//   "Suitcase: 3/10 collected"                       the record's count
//   "Suitcase: collect view | round 1 | pick 3"      the board ("| lock" before the own one)
//   "Suitcase: locked 0" / "Suitcase: opened 4 | 25 000"   an accepted lock or pick
//   "Suitcase: offer 250 000"                        the banker's offer, counted up
//   "Suitcase: claimed 1 200 000 chips"              the claim sent

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::RichSpoils {

class RichSpoilsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // "25 000" of 25000.
    static std::string Amount(std::int64_t chips);

private:
    void Write(ui::player::LastLine& last, const std::string& key, const std::string& text);

    ui::player::LastLine _collected;
    ui::player::LastLine _view;
    ui::player::LastLine _locked;
    ui::player::LastLine _opened;
    ui::player::LastLine _offer;
    int _claimsWritten = 0;
};

}  // namespace features::minigames::RichSpoils
