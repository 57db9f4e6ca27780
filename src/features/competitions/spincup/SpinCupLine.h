#pragma once
// SpinCupLine: "Spin cup: <view>" for each view the cup's game teaser shows ("qualify",
// "matching", "countdown 5 s", "ranking", "pending place 3 | 200 trophies"; the same view twice
// in a row is one line) and "Spin cup: <view> | place 3 of 8" whenever the user's place among
// the players changes.

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::SpinCup {

class Event;

class SpinCupLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    ui::player::LastLine _lastLine;
    std::string _view;
    platform::engine::Ref<Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::SpinCup
