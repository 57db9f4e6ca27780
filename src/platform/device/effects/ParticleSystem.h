#pragma once
// ParticleSystem: a particle emitter as a component. Nothing is drawn on this platform; the
// component keeps what it was told (play, pause, stop, clear, emit, its renderer's sorting
// order) and its timing on engine time, which is what the program observes.
//
//   auto& sparks = object.AddComponent<ParticleSystem>();
//   sparks.SetDuration(1.0);
//   sparks.SetLoop(false);
//   sparks.Play();                    // and the particle systems below it
//   sparks.SetSortingOrder(sparks.SortingOrder() + 51);   // lift it above a canvas
//   loop.RunFor(1.0 + sparks.StartLifetime());
//   sparks.IsPlaying();               // false: emission over and the last particles gone
//
// Timing. While playing, the system's time runs with Time::DeltaTime (× the simulation speed).
// It emits for Duration seconds (for ever when looping); after emission ends it still counts as
// playing until its last particles have lived StartLifetime seconds, then it stops by itself.
// Stop ends playing and emission at once; the particles live on (IsAlive) unless the behaviour
// is StopEmittingAndClear. Clear removes the particles there are (an emitting system goes on
// making new ones). Emit adds a burst that lives StartLifetime. Pause freezes the time; Play
// resumes a paused system, restarts a finished or stopped one, and leaves an emitting one
// alone. With playOnAwake the system plays when it is enabled.
//
// withChildren (default true) passes Play, Pause, Stop and Clear to every ParticleSystem on
// the objects below, inactive ones included, as the engine does.
//
// Rules: main thread only. Durations and lifetimes must be finite and above 0 (others are
// refused and the old value kept).

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace platform::device {

class ParticleSystem : public engine::Component {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // --- Settings
    double Duration() const { return _duration; }
    void SetDuration(double seconds);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    double StartLifetime() const { return _lifetime; }
    void SetStartLifetime(double seconds);
    double SimulationSpeed() const { return _speed; }
    void SetSimulationSpeed(double speed);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The colour new particles start with (kept, not drawn).
    engine::Color StartColor() const { return _startColor; }
    void SetStartColor(engine::Color color) { _startColor = color; }

    // --- Control
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // --- State
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const;
    // Particles are alive (while playing, paused, or dying out after Stop).
    bool IsAlive() const;
    double Time() const { return _time; }

    // --- Records
    int PlayCount() const { return _plays; }
    int StopCount() const { return _stops; }
    int ClearCount() const { return _clears; }
    int EmittedBurst() const { return _emitted; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F f);

    double _duration = 5.0;
    bool _loop = true;
    double _lifetime = 5.0;
    double _speed = 1.0;
    bool _playOnAwake = false;
    engine::Color _startColor{1, 1, 1, 1};
    int _sortingOrder = 0;
    State _state = State::Stopped;
    double _time = 0;
    double _emitUntil = 0;       // system time when emission ends (infinite when looping)
    double _particlesUntil = 0;  // system time when the last particle dies
    int _plays = 0;
    int _stops = 0;
    int _clears = 0;
    int _emitted = 0;
};

}  // namespace platform::device
