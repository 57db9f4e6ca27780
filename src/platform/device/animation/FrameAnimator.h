#pragma once
// FrameAnimator: the frame-by-frame clip player, as far as the program can observe it without
// drawing: which state plays, how far it is, and when its clip calls back, all on engine time.
// Each state is one clip with a length and events, each naming the function the clip calls at
// its time (the engine's animation events).
//
//   auto& animator = object.AddComponent<FrameAnimator>();
//   animator.AddState({"throw", 0.8, {{0.1, "PlaySfx"}, {0.8, "FireAnimCompletedEvent"}}});
//   animator.EventFired.Subscribe([](const std::string& function) { ... });
//   animator.Play("throw");                 // from the start, events from the next frame on
//
// Time. Each Update of an enabled animator advances the playing clip by Time::DeltaTime and
// raises, in time order, every event whose time was passed (an event at 0 fires on the first
// advance, one at the clip's length when it ends). At its end the clip holds its last frame and
// stops playing. Play of the playing state starts it over; Stop holds where it is.
//
// Rules: main thread only. An unknown state gives a warning ("Animator state not found:
// <name>"), returns false and changes nothing. A handler may call Play or Stop: the events of
// the clip it interrupted are not raised further.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::device {

struct FrameClipEvent {
    double time = 0;
    std::string function;
};

struct FrameClip {
    std::string state;
    double length = 0;
    std::vector<FrameClipEvent> events;
};

class FrameAnimator : public engine::Component {
public:
    // Replaces a state of the same name; events are kept in time order.
    void AddState(FrameClip clip);
    bool HasState(const std::string& state) const;

    bool Play(const std::string& state);
    void Stop();

    bool IsPlaying() const { return _playing; }
    const std::string& CurrentState() const { return _state; }
    double StateTime() const { return _time; }

    // Raised with the function name of each event the clip passes.
    engine::Event<const std::string&> EventFired;

protected:
    void Update() override;

private:
    std::map<std::string, FrameClip, std::less<>> _clips;
    std::string _state;
    double _time = 0;
    std::size_t _nextEvent = 0;
    bool _playing = false;
    // Counts the Play calls, so a handler's Play ends the loop over the old clip's events.
    unsigned _run = 0;
};

}  // namespace platform::device
