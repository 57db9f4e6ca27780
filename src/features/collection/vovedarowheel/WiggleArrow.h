#pragma once
// VovedaroWheel::WiggleArrow: a pointer arrow beside the reel (namespace
// features::collection::VovedaroWheel). Engaged, it sits at its place and is kicked by
// AddForce each time a field passes; it springs back to rest by springAmount degrees a second.
// Disengaged it slides out by 60 (-60 with inverseDirection) and takes no kicks.
//
//   GetForce(0.001) == 0; GetForce(0.002) == 1; GetForce(1) == 30   (power 500, maxAngle 30)
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}

namespace features::collection::VovedaroWheel {

class WiggleArrow : public platform::engine::Component {
public:
    static constexpr float MinSpeed = 0.002f;
    static constexpr float MinForce = 0.2f;

    // --- Set in the scene
    float maxAngle = 30;
    float springAmount = 200;
    float power = 500;
    bool inverseDirection = false;
    bool playSound = true;
    // Objects with rect transforms: the sliding rail and the turning pointer.
    platform::engine::Ref<platform::engine::Object> rail;
    platform::engine::Ref<platform::engine::Object> arrow;

    bool Engaged() const { return _engaged; }
    void SetEngaged(bool engage);
    void AddForce(float speed);
    float GetForce(float speed) const;
    void GibLaut(float force);

protected:
    void Update() override;

private:
    platform::tween::TweenHandle _tween;
    platform::tween::TweenHandle _slide;
    bool _engaged = true;
};

}  // namespace features::collection::VovedaroWheel
