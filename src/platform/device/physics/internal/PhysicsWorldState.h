#pragma once
// The world's Box2D state, shared by the physics sources only (Box2D headers stay out of the
// public headers).

#include <box2d/box2d.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsJoint.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Ref.h"

namespace platform::device::internal {

struct PendingContact {
    bool begin = true;
    engine::Ref<PhysicsBody> a;
    engine::Ref<PhysicsBody> b;
    engine::Vector2 point;
    engine::Vector2 normal;  // from a towards b
};

struct PhysicsWorldState : b2ContactListener, b2DestructionListener, b2ContactFilter {
    PhysicsWorldState();
    ~PhysicsWorldState() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    void Record(b2Contact* contact, bool begin);
    void RaiseContacts();
    void DestroyBody(PhysicsBody& body);

    static PhysicsBody* BodyOf(b2Fixture* fixture);
    bool Ignored(const PhysicsBody* a, const PhysicsBody* b) const;

    std::unique_ptr<b2World> world;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool autoStep = true;
    std::vector<PhysicsBody*> bodies;
    std::vector<std::unique_ptr<PhysicsJoint>> joints;
    std::vector<PendingContact> pending;
    // Pairs that never collide again (IgnoreCollision), until one of them is destroyed.
    std::vector<std::pair<const PhysicsBody*, const PhysicsBody*>> ignored;
};

inline b2Vec2 ToB2(engine::Vector2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

inline engine::Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace platform::device::internal
