/*
 * Gives the ball a push in a random direction and steers it by hand at each contact. Update
 * records the velocity every frame, and OnCollision works from that record. Without a PhysicsBody,
 * Awake subscribes to nothing and the other methods do nothing.
 */
#include "features/minigames/blitzbingo/BallBouncer.h"

#include <algorithm>
#include <cmath>

#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace features::minigames::BlitzBingo {

namespace {

constexpr double TwoPi = 6.2831855;

}  // namespace

void BallBouncer::Awake() {
    auto* body = GetObject().GetComponent<platform::device::PhysicsBody>();
    if (!body) {
        return;
    }
    _body = body;
    const double angle = platform::engine::Random::Range(0.0, TwoPi);
    body->SetVelocity({std::cos(angle) * startSpeed, std::sin(angle) * startSpeed});
    const platform::engine::Ref<BallBouncer> self(this);
    _contacts = body->ContactBegan.SubscribeScoped([self](const platform::device::Contact& c) {
        if (auto* bouncer = self.Get()) {
            bouncer->OnCollision(c);
        }
    });
}

void BallBouncer::Update() {
    if (auto* body = _body.Get()) {
        _lastVelocity = body->Velocity();
    }
}

void BallBouncer::OnCollision(const platform::device::Contact& contact) {
    auto* body = _body.Get();
    if (!body) {
        return;
    }
    // The touch that starts the ignoring also leaves the velocity and size as they are.
    if (contact.other && contact.other->GetObject().Name() == "ball") {
        if (auto* world = body->World()) {
            world->IgnoreCollision(*body, *contact.other);
        }
        return;
    }
    // The recorded velocity is used because the contact may already have changed the body's own.
    const double speed = _lastVelocity.Length();
    // A ball at rest has no direction, and dividing by its speed would fail; it stays at rest,
    // without the minVelocity floor.
    if (speed <= StoppedSpeed) {
        body->SetVelocity({0, 0});
        return;
    }
    const platform::engine::Vector2 direction = _lastVelocity * (1.0 / speed);
    const platform::engine::Vector2 normal = contact.normal;
    const double along = direction.x * normal.x + direction.y * normal.y;
    // With direction (0.6, -0.8) and normal (0, 1), along is -0.8 and the result is (0.6, 0.8).
    const platform::engine::Vector2 reflected = direction - normal * (2 * along);
    body->SetVelocity(reflected * std::max(speed, static_cast<double>(minVelocity)));
    platform::tween::Scale(GetTransform(), platform::engine::Random::Range(0.5, 1.0), 0.5);
}

}  // namespace features::minigames::BlitzBingo
