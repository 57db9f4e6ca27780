/*
 * Counts whole seconds down on frame time: Update gathers the frame deltas, takes one second off
 * when they reach 1.0, and Show formats what is left.
 */
#include "features/minigames/dinodigger/AutoClose.h"

#include <chrono>

#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Time.h"

namespace features::minigames::DinoDigger {

void AutoClose::Play(int seconds) {
    if (_running) {
        return;
    }
    _shown = true;
    _running = true;
    _seconds = seconds;
    // Starts full, so the first Update already counts: Play(10) shows 10, then 9 one frame later.
    _accumulator = 1.0;
    Show();
}

void AutoClose::Stop() {
    _shown = false;
    _running = false;
}

void AutoClose::Update() {
    if (!_running) {
        return;
    }
    _accumulator += platform::engine::Time::DeltaTime();
    if (_accumulator < 1.0) {
        return;
    }
    _accumulator = 0;
    --_seconds;
    // Play(0) reaches -1 here and is set back to 0.
    if (_seconds <= 0) {
        _seconds = 0;
        _running = false;
    }
    Show();
}

void AutoClose::Show() {
    _text = core::l10n::CoreExtensionMethods::Formatted(std::chrono::seconds(_seconds), true, true);
}

}  // namespace features::minigames::DinoDigger
