/*
 * Fills from 0 to 1 in Update and then hands control back through the callback. Restart and finish
 * both pass through KillProgressAnimation, which stops the sound and clears the state.
 */
#include "features/minigames/dinodigger/DigProgression.h"

#include <algorithm>
#include <utility>

#include "features/minigames/dinodigger/SoundController.h"
#include "platform/engine/Time.h"

namespace features::minigames::DinoDigger {

void DigProgression::Play(double duration, std::function<void()> callback) {
    // A dig still filling is dropped here, and its callback never runs.
    KillProgressAnimation();
    _shown = true;
    _filling = true;
    _fill = 0;
    _elapsed = 0;
    _duration = duration;
    _callback = std::move(callback);
    SoundController::Play(SfxList::shovel_opponent, true);
}

void DigProgression::KillProgressAnimation() {
    if (_filling) {
        SoundController::Stop(SfxList::shovel_opponent);
    }
    _filling = false;
    _shown = false;
    _callback = {};
}

void DigProgression::Update() {
    if (!_filling) {
        return;
    }
    _elapsed += platform::engine::Time::DeltaTime();
    // A duration of 0 or less is full at the first Update, without a division.
    _fill = _duration > 0 ? std::min(1.0, _elapsed / _duration) : 1.0;
    if (_fill < 1.0) {
        return;
    }
    // Moved out first because KillProgressAnimation empties _callback; run last, so the callback
    // may call Play again.
    auto callback = std::move(_callback);
    KillProgressAnimation();
    if (callback) {
        callback();
    }
}

}  // namespace features::minigames::DinoDigger
