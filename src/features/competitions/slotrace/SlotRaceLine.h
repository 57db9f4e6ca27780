#pragma once
// SlotRaceLine: "Slot race: <view>" for each status view the game teaser shows ("opt-in 3/10
// flags", "qualify", "countdown 5 s", "race", "finish place 2 | 2 flags", "collectable",
// "rewards level 2"; the same view twice in a row is one line) and "Slot race: place 2 of 5 |
// lap 3" whenever the user's place or lap changes.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::SlotRace {

class Event;

class SlotRaceLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    ui::player::LastLine _lastView;
    ui::player::LastLine _lastPosition;
    platform::engine::Ref<Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::SlotRace
