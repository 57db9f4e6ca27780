/*
 * Plans each flight from its start and end positions and leaves the motion to tweens, which go on
 * after the call has returned. ChipFly and GameObjectFly share the planning and path helpers,
 * while the two stream methods only decide when and from where ChipFly is called. Completion
 * callbacks that touch an object hold a Ref and test it, since the object may be gone by then.
 */
#include "foundation/assets/Effects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/assets/AddressableObjectPooler.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace foundation {
namespace {

using platform::engine::Object;
using platform::engine::Random;
using platform::engine::Ref;
using platform::engine::Transform;
using platform::engine::Vector3;
using platform::tween::Ease;
using platform::tween::LoopType;
using platform::tween::PathOptions;
using platform::tween::PathSpace;
using platform::tween::PathType;
using platform::tween::TweenHandle;
using platform::tween::Tweens;

// Chips for an amount of 1; an amount of 0.25 gives 25 here and 125 from a spread.
constexpr int kChipsPerStream = 100;
constexpr int kChipsPerSpread = 500;

struct Flight {
    double time = 0;
    double spread = 0;
    Vector3 midpoint;
};

// Steps 2 and 5 of every flight: time, spread and the randomly moved midpoint.
Flight PlanFlight(Vector3 start, Vector3 end) {
    // A distance of 8 gives a time of 1 second and a spread of 2, so the midpoint moves by at most
    // 1 either way on x and y. Equal positions give a time of 0.
    const double distance = (end - start).Length();
    Flight flight;
    flight.time = 0.125 * distance;
    flight.spread = 0.25 * distance;
    const double ox = Random::Range(-flight.spread / 2, flight.spread / 2);
    const double oy = Random::Range(-flight.spread / 2, flight.spread / 2);
    flight.midpoint = (start + end) * 0.5 + Vector3{ox, oy, 0};
    return flight;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 CurveControlPoint(Vector3 start, Vector3 end, const Flight& flight) {
    // The positions themselves are crossed, not the direction of flight, so the result depends on
    // where the world origin lies.
    Vector3 normal = Cross(start, end);
    const double length = normal.Length();
    // Positions in line with the origin have a cross product near zero, which cannot be
    // normalised; the zero vector then leaves the midpoint as it is.
    normal = length > 1e-5 ? normal * (1.0 / length) : Vector3{};
    return start.x < end.x ? flight.midpoint + normal * flight.spread
                           : flight.midpoint - normal * flight.spread;
}

TweenHandle FlyPath(Transform& transform, Vector3 through, Vector3 end, double time) {
    return platform::tween::Path(transform, {through, end}, time,
                                 PathOptions{PathType::CatmullRom, 10, PathSpace::World})
        .SetEase(Ease::InOutQuad);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Starts floor(p x count) flights in all while a tween runs from 0 to 1.
void Stream(float count, float transferTime, std::function<void()> launch) {
    // Shared and on the heap because the tween callback still needs the counter after this
    // function has returned.
    auto launched = std::make_shared<int>(0);
    Tweens::Float(0, 1, transferTime,
                  [count, launched, launch = std::move(launch)](double progress) {
                      const int due = static_cast<int>(std::floor(progress * count));
                      // A loop, because one slow frame can pass several launches: with a count of
                      // 50, going from progress 0.1 to 0.17 raises the due number from 5 to 8 and
                      // starts three.
                      while (*launched < due) {
                          ++*launched;
                          launch();
                      }
                  });
}

}  // namespace

void Effects::ChipFly(Vector3 startPos, Vector3 endPos, bool flyLinear, bool scale) {
    auto* pooler = AddressableObjectPooler::Instance();
    if (!pooler) {
        return;
    }
    Object* chip = pooler->Spawn(ChipTag, startPos, {0, 0, 0});
    if (!chip) {
        return;
    }
    // The old tweens are killed before new ones are made on this transform, as a later kill would
    // stop the new ones too.
    Transform& transform = chip->GetTransform();
    // A copy reused while it still flies takes up the new flight only.
    Tweens::Kill(transform);
    const Flight flight = PlanFlight(startPos, endPos);
    const Ref<Object> chipRef(chip);

    if (scale) {
        // Two yoyo loops of half the flight time each: the chip grows on the first half and
        // shrinks on the second. It ends at the small start value, so the callback sets scale 1
        // for the copy's next use.
        TweenHandle grow =
            platform::tween::Scale(transform, transform.LocalScale(), flight.time / 2)
                .SetLoops(2, LoopType::Yoyo)
                .OnComplete([chipRef] {
                    if (auto* c = chipRef.Get()) {
                        c->GetTransform().SetLocalScale({1, 1, 1});
                    }
                });
        // Replaces the start value, as the tween's target is the scale the chip already has.
        Tweens::SetStartValue<Vector3>(grow, {0.1, 0.1, 0.1});
    }

    Vector3 angles = transform.LocalEulerAngles();
    angles.z += Random::Range(0, 360);
    transform.SetLocalEulerAngles(angles);
    const int a = Random::Range(360, 720);
    const int b = Random::Range(0, 180);
    // The angles grow with the flight time, so a and b are degrees per second: a = 400 over 2
    // seconds turns 800 degrees about x. They are added to the random start angle.
    platform::tween::Rotate(transform, {a * flight.time, 0, b * flight.time}, flight.time,
                            platform::tween::RotateMode::Add)
        .SetEase(Ease::Linear);

    // A linear flight still passes through the randomly moved midpoint, so its path is seldom
    // exactly straight.
    const Vector3 through =
        flyLinear ? flight.midpoint : CurveControlPoint(startPos, endPos, flight);
    FlyPath(transform, through, endPos, flight.time).OnComplete([chipRef] {
        if (auto* c = chipRef.Get()) {
            c->SetActive(false);
        }
    });
}

void Effects::ChipsStream(Vector3 startPos, Vector3 endPos, float amount, float transferTime,
                          bool flyLinear) {
    // Stays fractional: an amount of 0.125 gives 12.5, and the stream rounds down to 12 chips.
    const float count = Clamp01(amount) * kChipsPerStream;
    Stream(count, transferTime,
           [startPos, endPos, flyLinear] { ChipFly(startPos, endPos, flyLinear, true); });
}

void Effects::ChipsStreamFromSpread(const platform::ui::RectTransform& startContainer,
                                    Vector3 endPos, float amount, float transferTime,
                                    bool flyLinear, bool scale) {
    const float count = Clamp01(amount) * kChipsPerSpread;
    // lower left, upper left, upper right, lower right
    const auto corners = startContainer.GetWorldCorners();
    // Plain numbers are captured instead of the container, which may be gone before the last chip
    // starts. The top edge is taken as level, with one y and one z for all chips.
    const double left = corners[0].x;
    const double right = corners[2].x;
    const double top = corners[1].y;
    const double z = corners[0].z;
    Stream(count, transferTime, [=] {
        const Vector3 start{Random::Range(left, right), top, z};
        ChipFly(start, endPos, flyLinear, scale);
    });
}

void Effects::GameObjectFly(Object& objectToFly, Vector3 startPos, Vector3 endPos,
                            std::function<void()> onEndCallback, bool scale) {
    Transform& transform = objectToFly.GetTransform();
    const Flight flight = PlanFlight(startPos, endPos);
    if (scale) {
        // Remembered so that the object gets exactly its own scale back: 0.5 swells to 2 and
        // returns to 0.5.
        const Vector3 original = transform.LocalScale();
        const Ref<Object> objectRef(objectToFly);
        platform::tween::Scale(transform, original * 4, flight.time / 2)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([objectRef, original] {
                if (auto* o = objectRef.Get()) {
                    o->GetTransform().SetLocalScale(original);
                }
            });
    }
    FlyPath(transform, CurveControlPoint(startPos, endPos, flight), endPos, flight.time)
        .OnComplete([callback = std::move(onEndCallback)] {
            // An empty callback is allowed; calling an empty std::function would throw.
            if (callback) {
                callback();
            }
        });
}

}  // namespace foundation
