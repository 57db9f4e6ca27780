#pragma once
// PhysicsBody: a rigid body of a PhysicsWorld, attached to an object. Static bodies never
// move, kinematic ones move only by their velocity, dynamic ones are moved by gravity, forces
// and contacts. The body takes its object's world position and z rotation when it is made
// (when the component wakes) and from then on moves the object after every step; to move a
// body by hand use SetPosition and SetRotation, not the transform.
//
//   auto& body = piece.AddComponent<PhysicsBody>(BodyType::Dynamic);
//   body.AddBox(0.5, 0.5);                       // half width and half height
//   body.AddCircle(0.25, {0, 0.5});              // a second shape, offset
//   body.SetVelocity({2, 0});
//   body.ContactBegan.Subscribe([](const Contact& c) { ... c.other ... });
//
// Shapes: circles, boxes (half extents, offset, angle) and convex polygons of 3 to 8 points
// that enclose an area; AddPolygon refuses anything else (false and a warning). Sizes must be
// finite and above 0.
//
// World: the one given to the constructor, or the first PhysicsWorld on this object or above
// it when the component wakes; without one the body logs the error "PhysicsBody on <name> has
// no PhysicsWorld" and does nothing. Disabling the component or its object takes the body out
// of the simulation until it is enabled again.
//
// Contacts: ContactBegan when two shapes start to touch, ContactEnded when they stop (also when
// the other body is destroyed), raised after the step. ContactCount is the number of shape
// pairs touching now.
//
// Rules: main thread only.

#include <vector>

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class b2Body;

namespace platform::device {

class PhysicsWorld;

namespace internal {
struct PhysicsWorldState;
}

class PhysicsBody : public engine::Component {
public:
    explicit PhysicsBody(BodyType type = BodyType::Dynamic, PhysicsWorld* world = nullptr);
    ~PhysicsBody() override;

    // --- Shapes
    bool AddCircle(double radius, engine::Vector2 offset = {}, const ShapeOptions& options = {});
    bool AddBox(double halfWidth, double halfHeight, engine::Vector2 offset = {},
                double angleDegrees = 0, const ShapeOptions& options = {});
    bool AddPolygon(const std::vector<engine::Vector2>& points, const ShapeOptions& options = {});

    // --- State
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);
    double Rotation() const;  // degrees
    void SetRotation(double degrees);
    engine::Vector2 Velocity() const;
    void SetVelocity(engine::Vector2 velocity);
    double AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(double degreesPerSecond);
    double GravityScale() const { return _gravityScale; }
    void SetGravityScale(double scale);
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);
    double Mass() const;
    bool IsAwake() const;

    void ApplyForce(engine::Vector2 force);
    void ApplyImpulse(engine::Vector2 impulse);
    void ApplyTorque(double torque);
    // Changes the angular velocity at once (a torque acts over the steps it is applied in).
    void ApplyAngularImpulse(double impulse);

    // --- Following
    // A following body takes its object's world position and z rotation before every step,
    // whatever moved the object (a parent, a tween, a replay), and never moves the object.
    // Box2D makes contacts only when one of two bodies is dynamic, so a following body is a
    // dynamic one without gravity: it passes through static sensors with ContactBegan on both,
    // once per entry. Meant for sensors; solid shapes it touches are pushed for one step.
    bool FollowsTransform() const { return _followsTransform; }
    void SetFollowsTransform(bool follows);

    // --- Contacts
    engine::Event<const Contact&> ContactBegan;
    engine::Event<const Contact&> ContactEnded;
    int ContactCount() const { return _contacts; }

    PhysicsWorld* World() const;
    // Whether the Box2D body exists (woken, in a world).
    bool HasBody() const { return _body != nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct internal::PhysicsWorldState;

    struct Shape {
        enum class Kind { Circle, Polygon } kind;
        double radius = 0;
        engine::Vector2 offset;
        std::vector<engine::Vector2> points;
        ShapeOptions options;
    };

    void CreateBody();
    void DestroyBody();
    void AttachShape(const Shape& shape);
    bool AddShape(Shape shape);
    void SyncTransform();
    void FollowTransform();

    BodyType _type;
    engine::Ref<PhysicsWorld> _world;
    bool _worldGiven;
    b2Body* _body = nullptr;
    std::vector<Shape> _shapes;
    double _gravityScale = 1.0;
    bool _fixedRotation = false;
    int _contacts = 0;
    bool _destroying = false;
    bool _followsTransform = false;
    // Set before the body exists, applied when it is made.
    engine::Vector2 _initialVelocity;
    double _initialAngularVelocity = 0;
};

}  // namespace platform::device
