/*
 * Builds a timeline of nested tweens and callbacks and moves a playhead over it. The editing
 * methods work until the first render; they keep _items sorted by start and duration long enough
 * to hold them. After that the base class calls ApplyLoop, which turns eased progress into a local
 * time and lets RenderItems play the stretch since _local, the place the last pass reached.
 * Handlers may kill or move the sequence in the middle of a pass, so both compare RenderCount
 * before going on.
 */
#include "platform/tween/internal/SequenceCore.h"

#include <algorithm>
#include <string>

#include "platform/engine/PlatformLog.h"

namespace platform::tween::internal {
namespace {

void Warn(const std::string& line) {
    engine::PlatformLog::Write(engine::LogLevel::Warning, "Sequence: " + line);
}

}  // namespace

// A killed sequence refuses without a warning; a started one warns. Fixing the items at the start
// also keeps the references held by RenderItems valid while handlers run.
bool SequenceCore::CanChange(const char* what) const {
    if (!IsActive()) {
        return false;
    }
    if (IsStarted()) {
        Warn(std::string(what) + " ignored, the sequence has already started");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || !tween->IsActive()) {
        Warn("cannot add a tween that has been killed");
        return false;
    }
    if (tween->IsNested()) {
        Warn("cannot add a tween that already belongs to a sequence");
        return false;
    }
    if (tween->IsStarted()) {
        Warn("cannot add a tween that has already started");
        return false;
    }
    // Adding an outer sequence to one nested in it would close a cycle, so the whole parent chain
    // is checked.
    if (IsAncestor(*tween)) {
        Warn("cannot add a sequence to itself");
        return false;
    }
    return true;
}

// AttachTo comes before Span because it cuts endless loops to one, which keeps the duration
// finite. Into an empty sequence, appending spans of 2 and 1 puts them at 0 and 2 with duration 3;
// joining a span of 4 then starts at 2 and makes the duration 6.
void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    tween->AttachTo(*this);
    auto it = std::upper_bound(_items.begin(), _items.end(), at,
                               [](double t, const Item& item) { return t < item.start; });
    _items.insert(it, Item{at, tween, {}});
    duration = std::max(duration, at + tween->Span());
    _lastStart = at;
}

void SequenceCore::Shift(double seconds) {
    for (auto& item : _items) {
        item.start += seconds;
    }
    duration += seconds;
    _lastStart += seconds;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Append") || !Accepts(tween)) {
        return false;
    }
    Place(duration, tween);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Join") || !Accepts(tween)) {
        return false;
    }
    Place(_lastStart, tween);
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Insert") || !Accepts(tween)) {
        return false;
    }
    Place(std::max(0.0, at), tween);
    return true;
}

// Existing items move before the new one goes in at 0, or it would be shifted too. Prepending a
// span of 1 to a 3 second sequence makes it 4 seconds long, and a following Join starts at 0.
bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Prepend") || !Accepts(tween)) {
        return false;
    }
    tween->AttachTo(*this);
    Shift(tween->Span());
    _items.insert(_items.begin(), Item{0, tween, {}});
    _lastStart = 0;
    return true;
}

// The gap is only extra duration; the next Append starts after it, while Join still uses the last
// tween's start.
bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval")) {
        return false;
    }
    duration += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval")) {
        return false;
    }
    Shift(std::max(0.0, seconds));
    return true;
}

// _lastStart stays as it is, so a Join after this still lines up with the last tween and not with
// the callback.
bool SequenceCore::InsertCallback(double at, Callback callback) {
    if (!CanChange("InsertCallback")) {
        return false;
    }
    at = std::max(0.0, at);
    auto it = std::upper_bound(_items.begin(), _items.end(), at,
                               [](double t, const Item& item) { return t < item.start; });
    _items.insert(it, Item{at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
    return true;
}

bool SequenceCore::PrependCallback(Callback callback) {
    if (!CanChange("PrependCallback")) {
        return false;
    }
    _items.insert(_items.begin(), Item{0, nullptr, std::move(callback)});
    return true;
}

void SequenceCore::ApplyLoop(const LoopPoint& point) {
    // The clamp keeps an overshooting ease from taking the playhead off the timeline.
    const double local = std::clamp(point.eased * duration, 0.0, duration);
    // Nested tweens and callbacks fire fully only in Play mode, so completing the sequence with
    // callbacks plays the remaining stretch in that mode.
    const RenderMode childMode = point.mode == RenderMode::Complete ? RenderMode::Play : point.mode;
    if (point.loop != _lastLoop) {
        // Restart loops jump: back to the start silently for the next loop, or to the end
        // when playing backwards into the previous one.
        if (loopType != LoopType::Yoyo) {
            if (point.loop > _lastLoop) {
                RenderItems(_local, 0, RenderMode::Silent);
                _local = 0;
            } else if (local > 0) {
                RenderItems(_local, duration, RenderMode::Silent);
                _local = duration;
            }
        }
        _lastLoop = point.loop;
    }
    const std::uint64_t render = RenderCount();
    if (IsActive()) {
        RenderItems(_local, local, childMode);
    }
    // A handler that moved the sequence has already stored a newer _local; writing the old one
    // would undo it.
    if (RenderCount() == render) {
        _local = local;
    }
}

// Going forward, callbacks fire when their start lies after `from` and up to `to`; going backward,
// from `to` up to but not including `from`. A callback at 1 thus fires in a pass from 0.5 to 1 and
// not again in the next from 1 to 1.5. One at 0 would be missed by the forward rule, so
// _atLoopStart lets it in on the first pass and after a silent rewind.
void SequenceCore::RenderItems(double from, double to, RenderMode mode) {
    const bool fire = mode == RenderMode::Play;
    const bool rewound = mode == RenderMode::Silent && to <= kTimeEpsilon;
    // A handler that kills or moves the sequence ends this pass.
    const std::uint64_t render = RenderCount();
    const auto stopped = [&] { return !IsActive() || RenderCount() != render; };
    if (to >= from) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            if (item.tween) {
                item.tween->RenderNested(to - item.start, mode, true);
            } else if (fire && item.start <= to + kTimeEpsilon &&
                       (item.start > from + kTimeEpsilon ||
                        (_atLoopStart && item.start >= from - kTimeEpsilon))) {
                Invoke(item.callback);
            }
            if (stopped()) {
                return;
            }
        }
        _atLoopStart = rewound;
        return;
    }
    for (std::size_t i = _items.size(); i-- > 0;) {
        const Item& item = _items[i];
        if (item.tween) {
            item.tween->RenderNested(to - item.start, mode, false);
        } else if (fire && item.start >= to - kTimeEpsilon && item.start < from - kTimeEpsilon) {
            Invoke(item.callback);
        }
        if (stopped()) {
            return;
        }
    }
    if (rewound) {
        _atLoopStart = true;
    }
}

// Children are marked directly because Kill refuses nested tweens. They run their on-kill handlers
// before the sequence's own, or none if the kill is quiet.
void SequenceCore::OnKilled(bool quietly) {
    for (auto& item : _items) {
        if (item.tween) {
            item.tween->MarkKilled(quietly);
        }
    }
}

}  // namespace platform::tween::internal
