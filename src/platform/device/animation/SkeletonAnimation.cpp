/*
 * Plays skeleton animations on numbered tracks, each holding one current entry and a queue behind
 * it. An advance works out the span of time the current entry covers, raises the events and
 * completions inside it, and hands over to the next queued entry once its start is reached,
 * carrying the leftover time along. Replaced and cleared entries move to a retired list, which
 * keeps them alive for the handlers still using them. Handlers may change tracks while events are
 * raised, so the code checks the ended mark and looks tracks up again afterwards.
 */
#include "platform/device/animation/SkeletonAnimation.h"

#include <cmath>

#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"

namespace platform::device {

// --- TrackEntry

TrackEntry::TrackEntry(const SkeletonAnimationData& animation, int track, bool loop)
    : _animation(&animation), _track(track), _loop(loop) {}

double TrackEntry::AnimationTime() const {
    const double d = Duration();
    if (d <= 0) {
        return 0;
    }
    if (_loop) {
        // The epsilon makes a time a hair short of a loop's end count as the next loop's start.
        // With a duration of 1.5, a time of 3.2 gives 0.2, and one just under 3.0 gives 0 instead
        // of nearly 1.5.
        const double wrapped = std::fmod(_time + engine::kTimeEpsilon, d) - engine::kTimeEpsilon;
        return wrapped < 0 ? 0 : wrapped;
    }
    return std::min(_time, d);
}

void TrackEntry::SetTimeScale(double scale) {
    // A refused value leaves the old scale in place; 0 is accepted and holds the entry where it
    // is.
    if (std::isfinite(scale) && scale >= 0) {
        _timeScale = scale;
    }
}

bool TrackEntry::IsComplete() const {
    return _time + engine::kTimeEpsilon >= Duration();
}

// --- SkeletonAnimation

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Entries point into the skeleton data, so they get their Ended while the old data is still
    // held.
    ClearTracks();
    _data = std::move(data);
}

void SkeletonAnimation::SetTimeScale(double scale) {
    if (std::isfinite(scale) && scale >= 0) {
        _timeScale = scale;
    }
}

const SkeletonAnimationData* SkeletonAnimation::Find(const std::string& animation) const {
    const SkeletonAnimationData* found = _data ? _data->Find(animation) : nullptr;
    if (!found) {
        engine::PlatformLog::Write(engine::LogLevel::Warning, "Animation not found: " + animation);
    }
    return found;
}

TrackEntry* SkeletonAnimation::Current(int track) const {
    const auto it = _tracks.find(track);
    return it == _tracks.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimation::Retire(std::unique_ptr<TrackEntry> entry) {
    if (!entry) {
        return;
    }
    // The entry is marked and stored before anything is raised, so handlers already see it as
    // ended and it outlives their calls. Moving the unique_ptr does not move the entry, so the
    // reference stays good.
    TrackEntry& e = *entry;
    e._ended = true;
    _retired.push_back(std::move(entry));
    e.Ended.Raise(e);
    Ended.Raise(e);
}

void SkeletonAnimation::StartEntry(Track& track, std::unique_ptr<TrackEntry> entry) {
    TrackEntry& e = *entry;
    // The new entry is in place before the old one's Ended is raised: a handler asking for the
    // current entry gets the new one, and Ended comes before Started.
    Retire(std::exchange(track.current, std::move(entry)));
    e.Started.Raise(e);
    Started.Raise(e);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    const SkeletonAnimationData* data = Find(animation);
    if (!data) {
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>(*data, track, loop);
    TrackEntry* result = entry.get();
    Track& t = _tracks[track];
    // The queue is emptied before any handler runs, so entries that handlers add are not dropped
    // with the old ones.
    auto dropped = std::exchange(t.queue, {});
    for (auto& queued : dropped) {
        Retire(std::move(queued));
    }
    // Looked up again because an Ended handler may have cleared the track, which would leave t
    // dangling.
    StartEntry(_tracks[track], std::move(entry));
    return result;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop,
                                            double delay) {
    const SkeletonAnimationData* data = Find(animation);
    if (!data) {
        return nullptr;
    }
    Track& t = _tracks[track];
    // With nothing to wait for, the animation starts at once and the delay is not used.
    if (!t.current) {
        TrackEntry* started = SetAnimation(track, animation, loop);
        return started;
    }
    const TrackEntry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    const bool running = t.queue.empty();
    const double safeDelay = std::isfinite(delay) ? delay : 0;
    double startAt = safeDelay;
    if (safeDelay <= 0) {
        // The start is in the previous entry's track time. After a 1.5 s entry, a delay of -0.2
        // gives 1.3. If that entry is running in a loop at 2.0, the end is (floor(2.0 / 1.5) + 1)
        // * 1.5 = 3.0. A looping entry still in the queue counts as one loop.
        double end = previous.Duration();
        if (running && previous.Loop() && end > 0) {
            end = (std::floor((previous.TrackTime() + engine::kTimeEpsilon) / end) + 1) * end;
        }
        startAt = std::max(0.0, end + safeDelay);
    }
    auto entry = std::make_unique<TrackEntry>(*data, track, loop);
    entry->_startAt = startAt;
    TrackEntry* result = entry.get();
    t.queue.push_back(std::move(entry));
    return result;
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = _tracks.find(track);
    if (it == _tracks.end()) {
        return;
    }
    // The track leaves the map before Ended is raised, so a handler can start a new animation on
    // the same index without it being cleared here.
    Track t = std::move(it->second);
    _tracks.erase(it);
    for (auto& queued : t.queue) {
        Retire(std::move(queued));
    }
    Retire(std::move(t.current));
}

void SkeletonAnimation::ClearTracks() {
    // Indices are copied because ClearTrack erases from the map, which would invalidate the
    // running iterator.
    std::vector<int> indices;
    for (const auto& [index, track] : _tracks) {
        indices.push_back(index);
    }
    for (int index : indices) {
        ClearTrack(index);
    }
}

void SkeletonAnimation::Update() {
    Advance(engine::Time::DeltaTime());
}

void SkeletonAnimation::Advance(double seconds) {
    // Entries retired during the last advance are no longer raising anything.
    _retired.clear();
    if (!std::isfinite(seconds) || seconds < 0) {
        return;
    }
    // A track that a handler adds on a new index waits for the next advance; one that it removes
    // is skipped by the lookup in AdvanceTrack.
    std::vector<int> indices;
    for (const auto& [index, track] : _tracks) {
        indices.push_back(index);
    }
    for (int index : indices) {
        AdvanceTrack(index, seconds * _timeScale);
    }
}

void SkeletonAnimation::AdvanceTrack(int index, double seconds) {
    double remaining = seconds;
    // Each pass plays one entry up to a handover. The bound ends the loop should handlers keep
    // queueing entries that use up no time.
    for (int guard = 0; guard < 1000; ++guard) {
        auto it = _tracks.find(index);
        if (it == _tracks.end() || !it->second.current) {
            return;
        }
        Track& track = it->second;
        TrackEntry& entry = *track.current;
        // -1 on the first advance puts an event at 0 inside the span; later spans begin at the
        // time already reached, so it is not raised twice.
        const double from = entry._applied ? entry._time : -1.0;
        double to = entry._time + remaining * entry._timeScale;
        bool switchNow = false;
        if (!track.queue.empty()) {
            const double startAt = track.queue.front()->_startAt;
            if (to + engine::kTimeEpsilon >= startAt) {
                switchNow = true;
                if (entry._timeScale > 0) {
                    // Converts track time back to unscaled seconds. At time 1.0 with scale 2, a
                    // start at 1.5 and 0.5 s remaining, the entry uses 0.5 / 2 = 0.25 s and the
                    // next one gets 0.25 s.
                    remaining -= std::max(0.0, startAt - entry._time) / entry._timeScale;
                }
                // Ends the span at the handover, so later events of this entry are not raised. The
                // maximum stops time from running backwards when the start has already gone by.
                to = std::max(entry._time, startAt);
            }
        }
        entry._applied = true;
        Play(entry, from, to);
        // A handler may have changed the track.
        if (entry._ended) {
            // Whatever replaced the entry gets its first advance with the next call; the time left
            // in this one is dropped.
            return;
        }
        it = _tracks.find(index);
        // Set only after Play, so handlers read the track time from before this step.
        entry._time = to;
        if (!switchNow) {
            return;
        }
        // Whatever takes entries off the queue also ends the current one, which returned above,
        // and AddAnimation appends at the back, so the front is still the entry chosen earlier.
        auto next = std::move(it->second.queue.front());
        it->second.queue.pop_front();
        StartEntry(it->second, std::move(next));
        if (remaining <= 0) {
            // The new entry starts now; its first advance comes with the next frame.
            return;
        }
    }
}

void SkeletonAnimation::Play(TrackEntry& entry, double from, double to) {
    const double d = entry.Duration();
    const auto& events = entry._animation->events;
    // A handler may replace or clear the entry: it then raises nothing more.
    const auto live = [&entry] { return !entry._ended; };
    // The span excludes its start and includes its end, so a mark on the border of two advances
    // counts once: 0.5 is passed going from 0.4 to 0.5, not from 0.5 to 0.6.
    const auto passes = [&](double mark) {
        return from + engine::kTimeEpsilon < mark && mark <= to + engine::kTimeEpsilon;
    };
    // A looping entry without a duration is handled here as well, since the loop count below
    // divides by it.
    if (d <= 0 || !entry._loop) {
        for (const auto& event : events) {
            if (live() && passes(event.time)) {
                RaiseEvent(entry, event);
            }
        }
        if (live() && passes(d)) {
            RaiseCompleted(entry);
        }
        return;
    }
    // Numbers the loops the span touches. With a duration of 1.5, going from 1.4 to 1.6 covers
    // loops 0 and 1: loop 0 raises Completed at 1.5, then loop 1 raises its event at 0.
    const double first = std::max(0.0, std::floor((from + engine::kTimeEpsilon) / d));
    const double last = std::floor((to + engine::kTimeEpsilon) / d);
    for (double k = first; k <= last && live(); k += 1) {
        for (const auto& event : events) {
            if (live() && passes(k * d + event.time)) {
                RaiseEvent(entry, event);
            }
        }
        if (live() && passes((k + 1) * d)) {
            RaiseCompleted(entry);
        }
    }
}

// The component hears of what happened even when an entry handler replaced the entry meanwhile
// (the entry itself lives on in _retired until the next advance).
void SkeletonAnimation::RaiseCompleted(TrackEntry& entry) {
    entry.Completed.Raise(entry);
    Completed.Raise(entry);
}

void SkeletonAnimation::RaiseEvent(TrackEntry& entry, const SkeletonEvent& event) {
    entry.EventFired.Raise(entry, event);
    EventFired.Raise(entry, event);
}

}  // namespace platform::device
