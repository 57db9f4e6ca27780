#pragma once
// PhysicsJoint: a revolute or distance joint of a PhysicsWorld, made by the world and owned by
// it. Hold it as Ref<PhysicsJoint>; it is gone when the world destroys it (DestroyJoint, one of
// its bodies destroyed, the world destroyed).
//
//   Ref<PhysicsJoint> hinge = world.CreateRevoluteJoint(door, frame, {0, 1});
//   hinge->SetMotor(true, 90, 100);
//   if (hinge) hinge->JointAngle();
//
// Rules: main thread only. Revolute calls on a distance joint (and the reverse) do nothing and
// answer 0.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

class b2Joint;

namespace platform::device {

class PhysicsBody;

class PhysicsJoint : public engine::Trackable {
public:
    enum class Kind { Revolute, Distance };

    PhysicsJoint(Kind kind, b2Joint* joint, PhysicsBody& a, PhysicsBody& b);

    Kind GetKind() const { return _kind; }
    PhysicsBody& BodyA() const { return *_a; }
    PhysicsBody& BodyB() const { return *_b; }
    engine::Vector2 AnchorA() const;  // world points
    engine::Vector2 AnchorB() const;

    // --- Revolute
    double JointAngle() const;  // degrees
    void SetMotor(bool enable, double speedDegreesPerSecond, double maxTorque);
    void SetLimits(bool enable, double lowerDegrees, double upperDegrees);

    // --- Distance
    double Length() const;         // the length the joint keeps
    double CurrentLength() const;  // the anchors' distance now
    void SetLength(double length);

    b2Joint* Native() const { return _joint; }

private:
    Kind _kind;
    b2Joint* _joint;
    PhysicsBody* _a;
    PhysicsBody* _b;
};

}  // namespace platform::device
