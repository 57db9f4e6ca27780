#pragma once
// BlitzBingo::BallBouncer: a decorative ball of the round's scene that bounces in its 2D
// physics (namespace features::minigames::BlitzBingo). It starts in a random direction at
// startSpeed; off anything but another ball (an object named "ball", which it passes through
// from their first touch on) it leaves along its direction reflected on the contact's normal,
// at its speed but at least minVelocity, and tweens to a random size from 0.5 to 1.
//
// Rules: main thread only. Needs a PhysicsBody on its object.

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::device {
class PhysicsBody;
}

namespace features::minigames::BlitzBingo {

class BallBouncer : public platform::engine::Component {
public:
    static constexpr double StoppedSpeed = 1e-5;

    // --- Set in the template
    float minVelocity = 1;
    float startSpeed = 2;

    platform::engine::Vector2 LastVelocity() const { return _lastVelocity; }
    void OnCollision(const platform::device::Contact& contact);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::Ref<platform::device::PhysicsBody> _body;
    platform::engine::Vector2 _lastVelocity;
    platform::engine::Subscription _contacts;
};

}  // namespace features::minigames::BlitzBingo
