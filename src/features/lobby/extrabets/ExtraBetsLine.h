#pragma once
// ExtraBetsLine: "Extra bets: <size> <on|off>" whenever the extra-bets data the panel draws
// from changes (the size as the panel shows it), "Extra bets: won <amount> <reward>" for each
// pushed win, "Extra bets: missed" for each miss and "Extra bets: change refused" when the
// backend refuses a change of the setting.

#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby::ExtraBets {
class Event;
}

namespace features::lobby::ExtraBets {

using ui::player::LastLine;
using ui::player::PlayerLine;

class ExtraBetsLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    void WriteState();

    LastLine _lastState;
    platform::engine::Ref<features::lobby::ExtraBets::Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::lobby::ExtraBets
