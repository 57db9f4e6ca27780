/*
 * Keeps one process-wide volume, pause flag and list of live sources. AudioSource adds itself on
 * construction and removes itself on destruction, so the raw pointers in the list stay valid.
 * SetPause walks that list before it changes the flag, and sources read both values when asked for
 * their position or effective volume.
 */
#include "platform/device/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/audio/AudioSource.h"

namespace platform::device {
namespace {

struct ListenerState {
    double volume = 1.0;
    bool paused = false;
    std::vector<AudioSource*> sources;
};

// Built on first use, so it exists by the time the first source registers.
ListenerState& State() {
    static ListenerState state;
    return state;
}

}  // namespace

double AudioListener::Volume() {
    return State().volume;
}

void AudioListener::SetVolume(double volume) {
    State().volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

bool AudioListener::Paused() {
    return State().paused;
}

void AudioListener::SetPause(bool paused) {
    auto& state = State();
    if (state.paused == paused) {
        return;
    }
    // Sources fold their position with the old state before the switch flips.
    for (AudioSource* source : state.sources) {
        source->OnListenerPauseChanging();
    }
    state.paused = paused;
}

void AudioListener::Reset() {
    // Goes through SetPause so that each source takes a new time stamp; clearing the flag directly
    // would count the paused time as played.
    SetPause(false);
    State().volume = 1.0;
}

void AudioListener::Register(AudioSource& source) {
    State().sources.push_back(&source);
}

void AudioListener::Unregister(AudioSource& source) {
    auto& sources = State().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

}  // namespace platform::device
