#include "platform/device/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace platform::device {
namespace {

bool Positive(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

void ParticleSystem::SetDuration(double seconds) {
    if (Positive(seconds)) {
        _duration = seconds;
    }
}

void ParticleSystem::SetStartLifetime(double seconds) {
    if (Positive(seconds)) {
        _lifetime = seconds;
    }
}

void ParticleSystem::SetSimulationSpeed(double speed) {
    if (std::isfinite(speed) && speed >= 0) {
        _speed = speed;
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        ++s._plays;
        if (s._state == State::Paused) {
            s._state = State::Playing;
            return;
        }
        if (s.IsEmitting()) {
            return;  // already running: the engine does not restart it
        }
        s._state = State::Playing;
        s._time = 0;
        s._emitUntil = s._loop ? std::numeric_limits<double>::infinity() : s._duration;
        s._particlesUntil = s._emitUntil + s._lifetime;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) {
            s._state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        ++s._stops;
        if (s._state != State::Stopped) {
            s._emitUntil = std::min(s._emitUntil, s._time);
            s._particlesUntil = std::min(s._particlesUntil, s._emitUntil + s._lifetime);
            s._state = State::Stopped;
        }
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s._particlesUntil = std::min(s._particlesUntil, s._time);
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        ++s._clears;
        if (!s.IsEmitting()) {
            s._particlesUntil = std::min(s._particlesUntil, s._time);
        }
    });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) {
        _emitted += count;
        _particlesUntil = std::max(_particlesUntil, _time + _lifetime);
    }
}

bool ParticleSystem::IsEmitting() const {
    return _state == State::Playing && _time + engine::kTimeEpsilon < _emitUntil;
}

bool ParticleSystem::IsAlive() const {
    return _time + engine::kTimeEpsilon < _particlesUntil;
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    if (_state == State::Playing || (_state == State::Stopped && IsAlive())) {
        _time += engine::Time::DeltaTime() * _speed;
    }
    if (_state == State::Playing && !IsAlive()) {
        _state = State::Stopped;
    }
}

}  // namespace platform::device
