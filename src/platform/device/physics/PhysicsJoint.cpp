/*
 * Gives a Box2D joint an interface in degrees and scene vectors. The kind is fixed at construction
 * and must match the real type of the b2Joint, since each downcast relies on it; calls for the
 * other kind return early. Setters end by waking both bodies.
 */
#include "platform/device/physics/PhysicsJoint.h"

#include <cmath>

#include "platform/device/physics/internal/PhysicsWorldState.h"

namespace platform::device {
namespace {

// Box2D does not wake resting bodies when a joint changes; a changed joint must act.
void Wake(b2Joint* joint) {
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}

}  // namespace

using internal::FromB2;
using internal::kDegreesPerRadian;

// Takes no ownership. The plain body pointers hold because destroying a body also destroys its
// joints, and the world then drops this record.
PhysicsJoint::PhysicsJoint(Kind kind, b2Joint* joint, PhysicsBody& a, PhysicsBody& b)
    : _kind(kind), _joint(joint), _a(&a), _b(&b) {}

engine::Vector2 PhysicsJoint::AnchorA() const {
    return FromB2(_joint->GetAnchorA());
}

engine::Vector2 PhysicsJoint::AnchorB() const {
    return FromB2(_joint->GetAnchorB());
}

double PhysicsJoint::JointAngle() const {
    if (_kind != Kind::Revolute) {
        return 0;
    }
    // Measured from the pose the two bodies had when the joint was made, which counts as 0.
    return static_cast<b2RevoluteJoint*>(_joint)->GetJointAngle() * kDegreesPerRadian;
}

void PhysicsJoint::SetMotor(bool enable, double speedDegreesPerSecond, double maxTorque) {
    if (_kind != Kind::Revolute || !std::isfinite(speedDegreesPerSecond) ||
        !std::isfinite(maxTorque)) {
        return;
    }
    auto* revolute = static_cast<b2RevoluteJoint*>(_joint);
    revolute->EnableMotor(enable);
    revolute->SetMotorSpeed(static_cast<float>(speedDegreesPerSecond / kDegreesPerRadian));
    // Torque is a strength and is raised to at least 0; the direction comes from the sign of the
    // speed.
    revolute->SetMaxMotorTorque(static_cast<float>(std::max(0.0, maxTorque)));
    Wake(_joint);
}

void PhysicsJoint::SetLimits(bool enable, double lowerDegrees, double upperDegrees) {
    // Box2D asserts lower <= upper. Refused values change nothing, not even the enable flag; equal
    // limits are allowed and lock the angle.
    if (_kind != Kind::Revolute || !std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees) ||
        lowerDegrees > upperDegrees) {
        return;
    }
    auto* revolute = static_cast<b2RevoluteJoint*>(_joint);
    revolute->EnableLimit(enable);
    revolute->SetLimits(static_cast<float>(lowerDegrees / kDegreesPerRadian),
                        static_cast<float>(upperDegrees / kDegreesPerRadian));
    Wake(_joint);
}

double PhysicsJoint::Length() const {
    return _kind == Kind::Distance ? static_cast<b2DistanceJoint*>(_joint)->GetLength() : 0.0;
}

double PhysicsJoint::CurrentLength() const {
    return _kind == Kind::Distance ? static_cast<b2DistanceJoint*>(_joint)->GetCurrentLength()
                                   : 0.0;
}

void PhysicsJoint::SetLength(double length) {
    if (_kind != Kind::Distance || !std::isfinite(length) || length <= 0) {
        return;
    }
    auto* distance = static_cast<b2DistanceJoint*>(_joint);
    // Equal bounds mark a rod, as CreateDistanceJoint makes it without a frequency. A spring has
    // wide bounds, so its rest length alone changes.
    const bool rigid = distance->GetMinLength() == distance->GetMaxLength();
    const float value = static_cast<float>(length);
    distance->SetLength(value);
    if (rigid) {
        // Box2D clamps the minimum to the current maximum, so the maximum is raised first. From 2
        // to 5 the bounds go (2,5), (5,5); from 5 to 2 they go (5,5), (2,5), (2,2).
        distance->SetMaxLength(std::max(value, distance->GetMaxLength()));
        distance->SetMinLength(value);
        distance->SetMaxLength(value);
    }
    Wake(_joint);
}

}  // namespace platform::device
