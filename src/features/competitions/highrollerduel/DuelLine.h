#pragma once
// DuelLine: "Duel: <what the teaser shows>" whenever the duel's game teaser or one of its
// scenes shows something new: "Duel: Bets 500 / 250 / 100", "Duel: Paid", "Duel: 12 vs 9
// chips | 00:42 left", "Duel: Result: rank 1", "Duel: Won 5000 chips | 150 loyalty points",
// "Duel: Lost"; the same text twice in a row is one line.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::HighrollerDuel {

class Event;

class DuelLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    ui::player::LastLine _last;
    platform::engine::Ref<Event> _event;
    platform::engine::Subscription _viewShown;
};

}  // namespace features::competitions::HighrollerDuel
