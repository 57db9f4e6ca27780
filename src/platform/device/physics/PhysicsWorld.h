#pragma once
// PhysicsWorld: a 2D physics world (Box2D underneath) as a component. Bodies are PhysicsBody
// components on this object or below it; the world steps on every fixed step of the frame
// loop (FixedUpdate, by Time::FixedDeltaTime), moves the bodies' objects, then raises the
// contact events that the step produced.
//
//   Object& scene = Object::Create("Board");
//   auto& world = scene.AddComponent<PhysicsWorld>();
//   world.SetGravity({0, -10});
//   Object& ground = Object::Create("Ground", &scene);
//   ground.AddComponent<PhysicsBody>(BodyType::Static).AddBox(10, 0.5);
//   Object& piece = Object::Create("Piece", &scene);
//   piece.GetTransform().SetLocalPosition({0, 5, 0});
//   auto& body = piece.AddComponent<PhysicsBody>(BodyType::Dynamic);
//   body.AddCircle(0.5);
//   body.ContactBegan.Subscribe([](const Contact& c) { ... });
//   loop.RunFor(2);                        // the piece has landed
//   auto hit = world.RayCast({0, 10}, {0, -10});   // the first body below (0, 10)
//   auto crossed = world.LinecastAll({-5, 1}, {5, 1}); // every shape on the way
//   bool over = !world.OverlapPoint({0, 1}).empty();
//
// Joints: a revolute joint pins two bodies together at a world point (optional limits and
// motor); a distance joint keeps two anchor points at a length, rigid or as a spring. The world
// owns its joints; hold them as Ref<PhysicsJoint>: a joint is gone (the Ref reads null) when
// DestroyJoint is called or when one of its bodies is destroyed.
//
// Rules: main thread only. Step may also be called by hand (tests, tools); SetAutoStep(false)
// stops the fixed-step stepping. Contact events and joint changes never happen inside the
// physics step itself, so handlers may create and destroy bodies. Destroying the world
// detaches its bodies (they then do nothing).

#include <memory>
#include <optional>
#include <vector>

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::device {

class PhysicsJoint;

struct RevoluteJointOptions {
    bool collideConnected = false;
    bool enableLimit = false;
    double lowerAngle = 0;  // degrees
    double upperAngle = 0;
    bool enableMotor = false;
    double motorSpeed = 0;  // degrees per second
    double maxMotorTorque = 0;
};

struct DistanceJointOptions {
    bool collideConnected = false;
    std::optional<double> length;  // the anchors' current distance when not given
    double frequencyHz = 0;        // 0: a rigid rod; above 0: a spring of that frequency
    double dampingRatio = 0;
};

namespace internal {
struct PhysicsWorldState;
}

class PhysicsWorld : public engine::Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    engine::Vector2 Gravity() const;
    void SetGravity(engine::Vector2 gravity);
    void SetIterations(int velocityIterations, int positionIterations);
    bool AutoStep() const;
    void SetAutoStep(bool autoStep);

    // Advances the world by `seconds` (ignored when not above 0), then moves the bodies'
    // objects and raises the contact events of the step.
    void Step(double seconds);

    // The first body the ray from `from` to `to` hits (sensors are passed through).
    std::optional<RaycastHit> RayCast(engine::Vector2 from, engine::Vector2 to) const;
    // Every shape the segment from `from` to `to` crosses, sensors included, nearest first; a
    // body with two shapes crossed comes twice. A segment of no length crosses nothing.
    std::vector<RaycastHit> LinecastAll(engine::Vector2 from, engine::Vector2 to) const;
    // Every body with a shape that holds the point, sensors included, each once.
    std::vector<PhysicsBody*> OverlapPoint(engine::Vector2 point) const;
    // A shape of the body overlaps a shape of another body of this world, sensors included.
    // Unlike ContactCount this also holds between two static bodies, which the physics never
    // brings into contact.
    bool IsTouchingOther(const PhysicsBody& body) const;

    // Both bodies must be in this world and have their physics body; nullptr (and an error
    // line) otherwise.
    PhysicsJoint* CreateRevoluteJoint(PhysicsBody& a, PhysicsBody& b, engine::Vector2 worldAnchor,
                                      const RevoluteJointOptions& options = {});
    PhysicsJoint* CreateDistanceJoint(PhysicsBody& a, PhysicsBody& b, engine::Vector2 worldAnchorA,
                                      engine::Vector2 worldAnchorB,
                                      const DistanceJointOptions& options = {});
    void DestroyJoint(PhysicsJoint& joint);

    // The two bodies pass through each other from the next step on (a contact they have now
    // ends there), until one of them is destroyed. Both must be bodies of this world.
    void IgnoreCollision(PhysicsBody& a, PhysicsBody& b);
    bool CollisionIgnored(const PhysicsBody& a, const PhysicsBody& b) const;
    std::size_t JointCount() const;
    std::size_t BodyCount() const;

    internal::PhysicsWorldState& State() const { return *_state; }

protected:
    void FixedUpdate() override;

private:
    std::unique_ptr<internal::PhysicsWorldState> _state;
};

}  // namespace platform::device
