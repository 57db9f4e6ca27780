#pragma once
// Tweens of a Transform's local placement: move, scale, rotate, punch, shake and paths.
// Each tween has the transform as its target (Tweens::Kill(transform) stops them) and the
// default ease unless said otherwise.
//
//   Move(t, {0, 100, 0}, 0.5).SetEase(Ease::OutBack);
//   Scale(t, 1.2, 0.2).SetLoops(2, LoopType::Yoyo);
//   Rotate(t, {0, 0, 720}, 1, RotateMode::Beyond360);       // two full turns
//   PunchScale(t, {0.05, 0.05, 0.05}, 0.5, 0, 0);           // one swell, back to start
//   ShakePosition(t, 0.4, {8, 8, 0});
//   Path(t, {mid, end}, 1.0, {.type = PathType::CatmullRom}).SetEase(Ease::InOutQuad);
//
// Rules:
// - Start values are read when the tween starts (after its delay); From, SetRelative and
//   SetSnapping work on move, scale and rotate.
// - Rotations work on Euler angles in degrees. Shortest: each angle turns the short way to
//   an angle equal to the target (modulo 360). Beyond360: the angles run to the exact
//   values given, so 0 to 720 spins twice. Add: the given angles are added to the current
//   ones (also beyond 360).
// - Punch: the value swings around its start towards `punch` and back, and ends exactly on
//   the start. vibrato is swings per second (at least one swing in all); elasticity (0..1)
//   is how far each swing goes past the start to the other side. Linear ease by default.
// - Shake: the value jumps between random offsets around its start within `strength`
//   (x and y on a circle, z on its own), vibrato jumps per second; randomness (0..180
//   degrees) is how much each jump's direction may differ from the opposite of the last
//   one; with fadeOut the offsets shrink towards the end. Ends exactly on the start. The
//   offsets are drawn from platform::engine::Random when the tween is made (seed it in tests).
//   Linear ease by default.
// - Path: from the position at the start through `points`, at even speed by eased
//   progress; local position unless `space` is World.

#include <vector>

#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace platform::engine {
class Transform;
}

namespace platform::tween {

enum class RotateMode { Shortest, Beyond360, Add };
enum class PathSpace { Local, World };

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;  // measuring steps per segment
    PathSpace space = PathSpace::Local;
};

TweenHandle Move(engine::Transform& transform, engine::Vector3 to, double duration);
TweenHandle Scale(engine::Transform& transform, engine::Vector3 to, double duration);
TweenHandle Scale(engine::Transform& transform, double uniform, double duration);
TweenHandle Rotate(engine::Transform& transform, engine::Vector3 eulerDegrees, double duration,
                   RotateMode mode = RotateMode::Shortest);

TweenHandle PunchPosition(engine::Transform& transform, engine::Vector3 punch, double duration,
                          int vibrato = 10, double elasticity = 1);
TweenHandle PunchScale(engine::Transform& transform, engine::Vector3 punch, double duration,
                       int vibrato = 10, double elasticity = 1);
TweenHandle PunchRotation(engine::Transform& transform, engine::Vector3 punch, double duration,
                          int vibrato = 10, double elasticity = 1);

TweenHandle ShakePosition(engine::Transform& transform, double duration, engine::Vector3 strength,
                          int vibrato = 10, double randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(engine::Transform& transform, double duration, engine::Vector3 strength,
                       int vibrato = 10, double randomness = 90, bool fadeOut = true);
TweenHandle ShakeRotation(engine::Transform& transform, double duration, engine::Vector3 strength,
                          int vibrato = 10, double randomness = 90, bool fadeOut = true);

TweenHandle Path(engine::Transform& transform, std::vector<engine::Vector3> points, double duration,
                 PathOptions options = {});

}  // namespace platform::tween
