#pragma once
// BetSelectLine: "Bet select: <address> | 100, 500 (rudevav), 1 000 (locked)", the bets of the
// bet-select popup shown last as their buttons show them, at each fill of its buttons.

#include <string>
#include <utility>

#include "platform/engine/Event.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby {
class BetSelect;
}

namespace app::player {

using ui::player::PlayerLine;

class BetSelectLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Now when the popup filled its buttons already, else when it does (the joker popup after
    // a purchase); a newer popup replaces the one followed.
    void Follow(const std::string& address, features::lobby::BetSelect& select);

private:
    platform::engine::Subscription _betsShown;
};

}  // namespace app::player
