/*
 * Shows the user's lap number and switches its own object on and off.
 */
#include "features/competitions/slotrace/Round.h"

#include <string>

#include "features/competitions/slotrace/Racer.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::competitions::SlotRace {

void Round::ShowRound(int lap) {
    // RaceTrack calls this on each update with a user figure, so a repeated lap returns here;
    // after the finish it passes 6, which leaves 5 on display.
    if (lap > Racer::MaxRounds || lap == _currentRound) {
        return;
    }
    _currentRound = lap;
    if (auto* image = number.Get()) {
        image->SetAddress(std::string(Racer::LapImage) + std::to_string(lap));
    }
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
}

void Round::Reset() {
    _currentRound = 0;
    GetObject().SetActive(false);
}

}  // namespace features::competitions::SlotRace
