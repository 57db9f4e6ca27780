/*
 * Plays one clip at a time and raises its timed events. Play resets the clock and the event
 * cursor; each Update moves the clock, raises the events it has reached and stops at the clip's
 * length. Play and Stop both change the run counter, which tells Update that a handler has
 * interrupted it.
 */
#include "platform/device/animation/FrameAnimator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"

namespace platform::device {

void FrameAnimator::AddState(FrameClip clip) {
    // Update walks the events with a single cursor, so they must be in time order; the stable sort
    // keeps events of equal time as given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    auto name = clip.state;
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

bool FrameAnimator::HasState(const std::string& state) const {
    return _clips.find(state) != _clips.end();
}

bool FrameAnimator::Play(const std::string& state) {
    if (!HasState(state)) {
        engine::PlatformLog::Write(engine::LogLevel::Warning, "Animator state not found: " + state);
        return false;
    }
    _state = state;
    _time = 0;
    _nextEvent = 0;
    _playing = true;
    ++_run;
    return true;
}

void FrameAnimator::Stop() {
    _playing = false;
    ++_run;
}

void FrameAnimator::Update() {
    if (!_playing) {
        return;
    }
    const auto found = _clips.find(_state);
    if (found == _clips.end()) {
        _playing = false;
        return;
    }
    const FrameClip& clip = found->second;
    // Frame times summed up fall a hair short of a time they reach (10 x 0.05 < 0.5).
    constexpr double Slack = 1e-9;
    _time = _time + engine::Time::DeltaTime();
    if (_time >= clip.length - Slack) {
        _time = clip.length;
    }
    const unsigned run = _run;
    while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time + Slack) {
        // A copy, because a handler may replace this very clip through AddState while the name is
        // in use.
        const std::string function = clip.events[_nextEvent++].function;
        EventFired.Raise(function);
        if (_run != run) {
            return;
        }
    }
    if (_time >= clip.length) {
        _playing = false;
    }
}

}  // namespace platform::device
