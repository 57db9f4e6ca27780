#pragma once
// VovedaroWheel::WiggleArrow: a pointer arrow beside the reel (namespace
// features::collection::VovedaroWheel). Engaged, it sits at its place and is kicked by
// AddForce each time a field passes; it springs back to rest by springAmount degrees a second.
// Disengaged it slides out by 60 (-60 with inverseDirection) and takes no kicks. Slides and
// kicks are stepped each frame (300 a second; a kick reaches its angle in 0.1 s).
//
//   GetForce(0.001) == 0; GetForce(0.002) == 1; GetForce(1) == 30   (power 500, maxAngle 30)
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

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
    static constexpr double SlideSpeed = 300;  // 60 in 0.2 s
    static constexpr double KickSeconds = 0.1;

    double _slideTarget = 0;
    bool _sliding = false;
    double _kickTarget = 0;
    double _kickLeft = 0;
    bool _engaged = true;
};

}  // namespace features::collection::VovedaroWheel
