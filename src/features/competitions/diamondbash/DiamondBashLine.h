#pragma once
// DiamondBashLine: "Gem race: <view> | 5 gems | 01:05 left" whenever the game teaser shows a
// view or a game message changes what it shows, and "Gem race: place 2 | 12 gems | 1 250 000"
// for the reward view; the same text twice in a row is one line.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::competitions::DiamondBash {

class Event;

class DiamondBashLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

private:
    ui::player::LastLine _last;
    platform::engine::Ref<Event> _event;
    platform::engine::Subscription _viewShown;
};

}  // namespace features::competitions::DiamondBash
