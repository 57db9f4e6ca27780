#pragma once
// SlotRace::Round: the track's display of the user's lap (namespace
// features::competitions::SlotRace): "slotrace/game_ui/src_lap_<lap>", hidden until the first
// lap is shown; laps beyond Racer::MaxRounds are ignored.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::competitions::SlotRace {

class Round : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> number;

    int CurrentRound() const { return _currentRound; }
    void ShowRound(int lap);
    void Reset();

private:
    int _currentRound = 0;
};

}  // namespace features::competitions::SlotRace
