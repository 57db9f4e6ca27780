#pragma once
// SkeletonAnimation: the skeletal-animation component, as far as the program can observe it
// without drawing: which animation plays on which track, how far it is, and when it completes
// or fires its events, all on engine time. The animations and their durations and events come
// from SkeletonData.
//
//   auto& chest = object.AddComponent<SkeletonAnimation>(SkeletonData::Load(path));
//   TrackEntry* entry = chest.SetAnimation(0, "k2-ani01", false);
//   entry->Completed.Subscribe([](TrackEntry&) { ... });       // once, at 1.5 s
//   chest.AddAnimation(0, "k2_ani02", true);                    // plays when the first ends
//   chest.EventFired.Subscribe([](TrackEntry&, const SkeletonEvent& e) { ... e.name ... });
//
// Time. Every Update advances each track by Time::DeltaTime × TimeScale() × the entry's own
// time scale. Completed is raised each time the animation reaches its end: once for a
// non-looping entry (which then holds its last pose until replaced), at every loop for a
// looping one. An event fires when the track time passes its time (an event at 0 fires on
// the first advance). Order within one advance: the events up to the end, Completed, then the
// events of the next loop.
//
// Queue. AddAnimation queues an entry after the last one on the track. With delay <= 0 it
// starts when the entry before it completes (a looping one: at the end of the loop that is
// running when it is added), moved earlier by -delay; with delay > 0 it starts that many
// seconds after the entry before it started. The entry it replaces gets Ended. SetAnimation
// replaces the current entry and drops the queue (each dropped entry gets Ended).
//
// Events are raised on the entry (Started, Completed, Ended, EventFired) and then on the
// component, the component's even when an entry handler replaced the entry meanwhile; a
// replaced entry raises nothing after that. Hold entries as Ref<TrackEntry>: an entry is
// destroyed at the next advance after it ended.
//
// Rules: main thread only. An unknown animation name gives a warning ("Animation not found:
// <name>") and nullptr; nothing changes on the track. A negative or non-finite time scale is
// refused.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {

class SkeletonAnimation;

class TrackEntry : public engine::Trackable {
public:
    TrackEntry(const SkeletonAnimationData& animation, int track, bool loop);

    const std::string& AnimationName() const { return _animation->name; }
    int TrackIndex() const { return _track; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    double Duration() const { return _animation->duration; }
    // Seconds played on this entry (after its time scale), not wrapped.
    double TrackTime() const { return _time; }
    // Where in the animation it is: wrapped when looping, at most the duration otherwise.
    double AnimationTime() const;
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale);
    // Has reached the end of the animation at least once.
    bool IsComplete() const;

    engine::Event<TrackEntry&> Started;
    engine::Event<TrackEntry&> Completed;
    engine::Event<TrackEntry&> Ended;
    engine::Event<TrackEntry&, const SkeletonEvent&> EventFired;

private:
    friend class SkeletonAnimation;

    const SkeletonAnimationData* _animation;
    int _track;
    bool _loop;
    double _time = 0;
    double _timeScale = 1;
    bool _applied = false;
    bool _ended = false;
    double _startAt = 0;  // in the previous entry's track time, for queued entries
};

class SkeletonAnimation : public engine::Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);
    ~SkeletonAnimation() override;

    // Replaces the data; every track is cleared.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }

    TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, double delay = 0);
    TrackEntry* Current(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Puts bones and slots back where the skeleton defines them (counted; tracks stay).
    void SetToSetupPose() { ++_setupPoses; }
    int SetupPoseCount() const { return _setupPoses; }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale);

    // What Update does with Time::DeltaTime; for tools and tests.
    void Advance(double seconds);

    engine::Event<TrackEntry&> Started;
    engine::Event<TrackEntry&> Completed;
    engine::Event<TrackEntry&> Ended;
    engine::Event<TrackEntry&, const SkeletonEvent&> EventFired;

protected:
    void Update() override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    const SkeletonAnimationData* Find(const std::string& animation) const;
    void AdvanceTrack(int index, double seconds);
    // Raises what happens on `entry` while its time goes from `from` to `to`.
    void Play(TrackEntry& entry, double from, double to);
    void StartEntry(Track& track, std::unique_ptr<TrackEntry> entry);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void RaiseCompleted(TrackEntry& entry);
    void RaiseEvent(TrackEntry& entry, const SkeletonEvent& event);

    std::shared_ptr<const SkeletonData> _data;
    std::map<int, Track> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    double _timeScale = 1;
    int _setupPoses = 0;
};

}  // namespace platform::device
