/*
 * Derives playback from engine time instead of advancing it each frame. While playing, the
 * position is _position plus the time since _stamp scaled by the pitch; otherwise it is _position
 * alone. Whatever changes the rate or the pause state must therefore call Fold first, which banks
 * the time so far and restarts the stamp. Nothing resets _state when a clip runs out, so IsPlaying
 * works out the end from the position.
 */
#include "platform/device/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioListener.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"

namespace platform::device {
namespace {
// Frame times are sums of binary fractions; a clip counts as ended this close to its end.
constexpr double kEndEpsilon = 1e-9;
}  // namespace

using engine::LogLevel;
using engine::PlatformLog;

AudioSource::AudioSource() {
    // The listener keeps this address until the destructor removes it.
    AudioListener::Register(*this);
}

AudioSource::~AudioSource() {
    AudioListener::Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(double volume) {
    if (std::isfinite(volume)) {
        _volume = std::clamp(volume, 0.0, 1.0);
    }
}

void AudioSource::SetPitch(double pitch) {
    if (std::isfinite(pitch)) {
        // Banks the time played at the old pitch. After 2 s at pitch 1, a change to 2 gives
        // position 4 one second later; without the fold all 3 s would count double and give 6.
        Fold();
        _pitch = std::clamp(pitch, -3.0, 3.0);
    }
}

void AudioSource::SetLoop(bool loop) {
    // A non-looping source past its end has ended; turning looping on must not revive it.
    if (loop && !_loop && _state == State::Playing && !IsPlaying()) {
        _state = State::Stopped;
        _position = 0;
    }
    _loop = loop;
}

void AudioSource::Play() {
    if (!_clip) {
        PlatformLog::Write(LogLevel::Warning,
                           "AudioSource on " + GetObject().Name() + " has no clip to play");
        return;
    }
    // Also restarts a source that is already playing or paused from 0.
    _state = State::Playing;
    _position = 0;
    _stamp = engine::Time::Now();
}

void AudioSource::Pause() {
    if (_state == State::Playing) {
        Fold();
        _state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (_state == State::Paused) {
        _state = State::Playing;
        // A new stamp leaves out the time spent paused, while _position still holds what Pause
        // folded.
        _stamp = engine::Time::Now();
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _position = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, double volumeScale) {
    if (!clip) {
        PlatformLog::Write(LogLevel::Warning,
                           "AudioSource on " + GetObject().Name() + ": PlayOneShot without a clip");
        return;
    }
    const double scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0) : 0.0;
    // The group is recorded as it is now, so later rerouting does not alter the entry. Entries
    // pile up until ClearOneShots.
    _oneShots.push_back({std::move(clip), scale, engine::Time::Now(), _group});
}

double AudioSource::RawPosition() const {
    if (_state != State::Playing || AudioListener::Paused()) {
        return _position;
    }
    // The magnitude makes a negative pitch advance too: 1 s at -2 adds 2. The lower bound of 0
    // keeps the position from moving back if the clock does.
    return _position + std::max(0.0, engine::Time::Now() - _stamp) * std::abs(_pitch);
}

void AudioSource::Fold() {
    _position = RawPosition();
    _stamp = engine::Time::Now();
}

bool AudioSource::IsPlaying() const {
    if (_state != State::Playing || !_clip) {
        return false;
    }
    // Ten frames of 0.1 s add up to slightly less than 1, so without the margin a 1 s clip would
    // still count as playing.
    return _loop || RawPosition() + kEndEpsilon < _clip->Length();
}

double AudioSource::Time() const {
    if (!_clip || _clip->Length() <= 0) {
        return 0;
    }
    const double raw = RawPosition();
    // With a 2 s clip and a raw position of 5, a looping source reports 1 and a non-looping one 2.
    return _loop ? std::fmod(raw, _clip->Length()) : std::min(raw, _clip->Length());
}

double AudioSource::EffectiveVolume() const {
    return _mute ? 0.0 : _volume * AudioListener::Volume();
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform::device
