#pragma once
// DerbyLine: "Derby: <view>" for each view the derby's game teaser shows ("opt-in 25 000",
// "paid", "matching", "countdown", "race", "finish place 2", "win scene"; the same view twice
// in a row is one line) and "Derby: place 2 of 4 | 1 200 trophies" (or "... chips" with a
// wager) whenever the user's place or score changes.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::Derby {

class Event;

class DerbyLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    ui::player::LastLine _lastView;
    ui::player::LastLine _lastStanding;
    platform::engine::Ref<Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::Derby
