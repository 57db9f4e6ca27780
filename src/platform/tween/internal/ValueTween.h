#pragma once
// A tween of one value of type T read and written through a getter and a setter.
//
// The start value is read when the tween first runs (after its delay) unless From or an
// explicit start gave one; a relative end is added to the start then. `prepare` may adjust
// both once they are known (rotations take the shortest way this way).

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/TweenValue.h"
#include "platform/tween/internal/TweenCore.h"

namespace platform::tween::internal {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenValue<T>;

    ValueTween(Getter getter, Setter setter, T end, double seconds)
        : _getter(std::move(getter)),
          _setter(std::make_shared<Setter>(std::move(setter))),
          _end(std::move(end)) {
        duration = seconds > 0 ? seconds : 0;
    }

    std::function<void(T& start, T& end)> prepare;

    bool MakeFrom(bool relative) override {
        if (IsStarted()) {
            return false;
        }
        if (!TargetAlive()) {
            return true;  // dies at its next update
        }
        const T current = _getter ? _getter() : _start;
        _start = relative ? Traits::Add(current, _end) : _end;
        _end = current;
        _haveStart = true;
        _relative = false;
        Write(_start);
        return true;
    }

    bool SetRelative(bool relative) override {
        _relative = relative;
        return true;
    }

    bool SetSnapping(bool snapping) override {
        _snapping = snapping;
        return true;
    }

    // Starts from `from` instead of the current value; written at once when asked.
    bool SetStart(T from, bool writeNow) {
        if (IsStarted()) {
            return false;
        }
        _start = std::move(from);
        _haveStart = true;
        if (writeNow && TargetAlive()) {
            Write(_start);
        }
        return true;
    }

protected:
    void Startup() override {
        if (!_haveStart) {
            _start = _getter ? _getter() : T{};
            _haveStart = true;
        }
        if (_relative) {
            _end = Traits::Add(_start, _end);
            _relative = false;
        }
        if (prepare) {
            prepare(_start, _end);
        }
    }

    void ApplyLoop(const LoopPoint& point) override {
        Write(Traits::Lerp(_start, _end, point.eased + point.increments));
    }

    void OnKilled(bool) override {
        _getter = nullptr;
        _setter = nullptr;
        prepare = nullptr;
    }

private:
    void Write(T value) {
        if (_snapping) {
            value = Traits::Round(value);
        }
        // The setter may end its own tween, which drops it: keep it alive for this call.
        if (auto setter = _setter; setter && *setter) {
            (*setter)(std::move(value));
        }
    }

    Getter _getter;
    std::shared_ptr<Setter> _setter;
    T _start{};
    T _end;
    bool _haveStart = false;
    bool _relative = false;
    bool _snapping = false;
};

}  // namespace platform::tween::internal
