/*
 * Builds tweens that drive a Transform's position, scale or Euler angles. A Channel selects the
 * getter and setter; move, scale and rotate put them in a ValueTween, while punch, shake and path
 * put them in a ShapeTween. A ShapeTween holds a builder that receives the start value at startup
 * and returns a function from progress to value. The public functions all end in Tweens::Launch,
 * and targets, prepare hooks and the relative flag are set on the core before that call.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/internal/TweenCore.h"
#include "platform/tween/internal/ValueTween.h"

namespace platform::tween {
namespace {

using engine::Transform;
using engine::Vector3;

using Getter = std::function<Vector3()>;
using Setter = std::function<void(Vector3)>;

// Position is the local one. WorldPosition is chosen only by Path, when its options ask for world
// space.
enum class Channel { Position, WorldPosition, Scale, Rotation };

// The tween's target check runs before every call, so the raw pointer is never used after
// the transform is gone.
Getter GetterOf(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t] { return t->LocalPosition(); };
        case Channel::WorldPosition:
            return [t] { return t->Position(); };
        case Channel::Scale:
            return [t] { return t->LocalScale(); };
        case Channel::Rotation:
            return [t] { return t->LocalEulerAngles(); };
    }
    return [] { return Vector3{}; };
}

Setter SetterOf(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t](Vector3 v) { t->SetLocalPosition(v); };
        case Channel::WorldPosition:
            return [t](Vector3 v) { t->SetPosition(v); };
        case Channel::Scale:
            return [t](Vector3 v) { t->SetLocalScale(v); };
        case Channel::Rotation:
            return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
    }
    return [](Vector3) {};
}

// Returns the core without launching it, so that Rotate can still set its prepare hook or the
// relative flag.
std::shared_ptr<internal::ValueTween<Vector3>> MakeValue(Transform& t, Channel channel, Vector3 to,
                                                         double duration) {
    auto core = std::make_shared<internal::ValueTween<Vector3>>(
        GetterOf(&t, channel), SetterOf(&t, channel), to, duration);
    core->SetTarget(t);
    return core;
}

// A value drawn from its start by a shape over the eased progress: punch, shake, path.
class ShapeTween final : public internal::TweenCore {
public:
    using Shape = std::function<Vector3(double)>;
    using Builder = std::function<Shape(Vector3 start)>;

    ShapeTween(Getter getter, Setter setter, Builder build, double seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _build(std::move(build)) {
        // Negative and NaN durations both fail the comparison and become 0.
        duration = seconds > 0 ? seconds : 0;
    }

protected:
    // Has to run before ApplyLoop, since calling an empty std::function throws. Reading the value
    // here rather than in the constructor makes the shape begin where the transform is at startup.
    void Startup() override { _shape = _build(_getter()); }

    void ApplyLoop(const internal::LoopPoint& point) override {
        Vector3 value = _shape(point.eased);
        // Each increment shifts the value by the shape's whole displacement: a path from 0 to 10
        // with 2 increments runs from 20 to 30. Punch and shake start and end on the same value,
        // so for them the shift is zero.
        if (point.increments != 0) {
            value = value + (_shape(1) - _shape(0)) * point.increments;
        }
        _setter(value);
    }

    // Dropping the closures frees the offsets or path they captured and the raw transform
    // pointers. The tween can't be applied after this.
    void OnKilled(bool) override {
        _getter = nullptr;
        _setter = nullptr;
        _build = nullptr;
        _shape = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    Builder _build;
    Shape _shape;
};

TweenHandle LaunchShape(Transform& t, Channel channel, ShapeTween::Builder build, double duration,
                        bool linear) {
    auto core = std::make_shared<ShapeTween>(GetterOf(&t, channel), SetterOf(&t, channel),
                                             std::move(build), duration);
    core->SetTarget(t);
    TweenHandle handle = Tweens::Launch(core);
    // Punch and shake ask for linear progress so that their swings and jumps are evenly spaced in
    // time; Path keeps the default ease.
    if (linear) {
        handle.SetEase(Ease::Linear);
    }
    return handle;
}

int CountFor(int perSecond, double duration, int least) {
    // 10 per second over 0.5 seconds gives 5. Negative inputs count as 0 and then rise to `least`.
    // The cap is applied before the cast because converting a double too large for int is
    // undefined, and it also bounds the offsets Shake allocates.
    const double count = std::round(std::max(0, perSecond) * std::max(0.0, duration));
    return std::max(least, static_cast<int>(std::min(count, 100000.0)));
}

TweenHandle Punch(Transform& t, Channel channel, Vector3 punch, double duration, int vibrato,
                  double elasticity) {
    const int swings = CountFor(vibrato, duration, 1);
    const double back = std::clamp(elasticity, 0.0, 1.0);
    auto build = [punch, swings, back](Vector3 start) -> ShapeTween::Shape {
        return [start, punch, swings, back](double p) {
            // Returns the start itself, as sin(pi) in floating point isn't exactly 0. An ease that
            // overshoots 0..1 also rests on the start here.
            if (p <= 0 || p >= 1) {
                return start;
            }
            // The whole part of x is the swing and the rest is the position within it. With 4
            // swings and elasticity 0.5, p = 0.375 gives x = 1.5: swing 1, amplitude 3/4, side
            // -0.5 and wave 1, so the value is start - 0.375 * punch.
            const double x = p * swings;
            const int swing = std::min(static_cast<int>(x), swings - 1);
            const double amplitude = static_cast<double>(swings - swing) / swings;
            const double side = swing % 2 == 0 ? 1.0 : -back;
            const double wave = std::sin(std::numbers::pi * (x - swing));
            return start + punch * (amplitude * side * wave);
        };
    };
    return LaunchShape(t, channel, std::move(build), duration, true);
}

TweenHandle Shake(Transform& t, Channel channel, double duration, Vector3 strength, int vibrato,
                  double randomness, bool fadeOut) {
    using engine::Random;
    // At least 2 jumps, because offsets[1] is then a real offset between the two zero ends; with 1
    // nothing would move.
    const int jumps = CountFor(vibrato, duration, 2);
    const double spread = std::clamp(randomness, 0.0, 180.0);
    // offsets[0] and offsets[jumps] stay zero: the shake leaves and ends on the start.
    std::vector<Vector3> offsets(static_cast<std::size_t>(jumps) + 1);
    double angle = Random::Range(0.0, 360.0);
    for (int i = 1; i < jumps; ++i) {
        if (i > 1) {
            // Turns to the opposite side, give or take the spread. From 30 degrees with a spread
            // of 90 the next angle lies between 120 and 300; a spread of 0 swings back and forth
            // along one line in x and y.
            angle += 180 + Random::Range(-spread, spread);
        }
        // With 4 jumps the three inner offsets are scaled by 0.75, 0.5 and 0.25.
        const double fade = fadeOut ? static_cast<double>(jumps - i) / jumps : 1.0;
        const double radians = angle * std::numbers::pi / 180;
        offsets[static_cast<std::size_t>(i)] = {strength.x * std::cos(radians) * fade,
                                                strength.y * std::sin(radians) * fade,
                                                strength.z * Random::Range(-1.0, 1.0) * fade};
    }
    auto build = [offsets = std::move(offsets), jumps](Vector3 start) -> ShapeTween::Shape {
        // The shape takes its own copy of the offsets and so doesn't depend on the builder staying
        // alive.
        return [start, offsets, jumps](double p) {
            if (p <= 0 || p >= 1) {
                return start;
            }
            const double x = p * jumps;
            // Keeps i + 1 within the vector even if p * jumps rounds up to jumps. With 4 jumps, p
            // = 0.375 gives i = 1 and within = 0.5, halfway between offsets[1] and offsets[2].
            const auto i = static_cast<std::size_t>(std::min(static_cast<int>(x), jumps - 1));
            const double within = x - static_cast<double>(i);
            return start + offsets[i] + (offsets[i + 1] - offsets[i]) * within;
        };
    };
    return LaunchShape(t, channel, std::move(build), duration, true);
}

// fmod leaves a difference between -360 and 360, so one correction is enough to bring it into
// (-180, 180]. From 350 to 10 the difference -340 becomes 20 and the end is 370, a short turn
// forward. An exact half turn always goes in the positive direction.
double ShortestEnd(double start, double target) {
    double delta = std::fmod(target - start, 360.0);
    if (delta > 180) {
        delta -= 360;
    } else if (delta <= -180) {
        delta += 360;
    }
    return start + delta;
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 to, double duration) {
    return Tweens::Launch(MakeValue(transform, Channel::Position, to, duration));
}

TweenHandle Scale(Transform& transform, Vector3 to, double duration) {
    return Tweens::Launch(MakeValue(transform, Channel::Scale, to, duration));
}

TweenHandle Scale(Transform& transform, double uniform, double duration) {
    return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle Rotate(Transform& transform, Vector3 eulerDegrees, double duration, RotateMode mode) {
    auto core = MakeValue(transform, Channel::Rotation, eulerDegrees, duration);
    if (mode == RotateMode::Shortest) {
        // The short way depends on the start angles, so the end is rewritten in a hook that
        // receives both. Beyond360 takes neither branch and keeps the given angles.
        core->prepare = [](Vector3& start, Vector3& end) {
            end = {ShortestEnd(start.x, end.x), ShortestEnd(start.y, end.y),
                   ShortestEnd(start.z, end.z)};
        };
    } else if (mode == RotateMode::Add) {
        core->SetRelative(true);
    }
    return Tweens::Launch(core);
}

TweenHandle PunchPosition(Transform& transform, Vector3 punch, double duration, int vibrato,
                          double elasticity) {
    return Punch(transform, Channel::Position, punch, duration, vibrato, elasticity);
}

TweenHandle PunchScale(Transform& transform, Vector3 punch, double duration, int vibrato,
                       double elasticity) {
    return Punch(transform, Channel::Scale, punch, duration, vibrato, elasticity);
}

TweenHandle PunchRotation(Transform& transform, Vector3 punch, double duration, int vibrato,
                          double elasticity) {
    return Punch(transform, Channel::Rotation, punch, duration, vibrato, elasticity);
}

TweenHandle ShakePosition(Transform& transform, double duration, Vector3 strength, int vibrato,
                          double randomness, bool fadeOut) {
    return Shake(transform, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle ShakeScale(Transform& transform, double duration, Vector3 strength, int vibrato,
                       double randomness, bool fadeOut) {
    return Shake(transform, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle ShakeRotation(Transform& transform, double duration, Vector3 strength, int vibrato,
                          double randomness, bool fadeOut) {
    return Shake(transform, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle Path(Transform& transform, std::vector<Vector3> points, double duration,
                 PathOptions options) {
    const Channel channel =
        options.space == PathSpace::World ? Channel::WorldPosition : Channel::Position;
    // The start position becomes the first point, so the path can only be built once the tween
    // starts. `points` is copied rather than moved into `all`, which leaves the builder's own list
    // intact.
    auto build = [points = std::move(points), options](Vector3 start) -> ShapeTween::Shape {
        std::vector<Vector3> all;
        all.reserve(points.size() + 1);
        all.push_back(start);
        all.insert(all.end(), points.begin(), points.end());
        // Shared because std::function copies its closure: copies of the shape then point to one
        // immutable path instead of duplicating it.
        auto path =
            std::make_shared<const TweenPath>(std::move(all), options.type, options.resolution);
        return [path](double p) { return path->PointAt(p); };
    };
    return LaunchShape(transform, channel, std::move(build), duration, false);
}

}  // namespace platform::tween
