#pragma once
// SlotRace::Place: the track's display of the user's place (namespace
// features::competitions::SlotRace): "slotrace/game_ui/src_rank<place>" with its tween
// animation played on each change, hidden until the first place is shown.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::competitions::SlotRace {

class Place : public platform::engine::Component {
public:
    int CurrentPlace() const { return _currentPlace; }
    void SetPlace(int place);
    void Reset();

private:
    int _currentPlace = 0;
};

}  // namespace features::competitions::SlotRace
