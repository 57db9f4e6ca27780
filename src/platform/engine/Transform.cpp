/*
 * Derives world placement on demand from the local values by walking up the parent chain, so no
 * world value is stored and a moved ancestor shows in the next read. Points go outward through
 * TransformPoint and back through InverseTransformPoint, which undoes the same steps in reverse
 * order. Changes to local values end in one OnTransformChanged call, which SetPosition reaches
 * through SetLocalPosition.
 */
#include "platform/engine/Transform.h"

#include <numbers>

#include "platform/engine/Object.h"

namespace platform::engine {
namespace {

// Turns +x towards +y for positive angles and leaves z alone: (1, 0) at 90 degrees becomes (0, 1),
// up to rounding.
Vector3 Rotate(Vector3 v, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale flattens its axis and the original value cannot be recovered, so the result is 0
// instead of infinity or NaN.
double SafeDivide(double a, double b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Transform* Transform::Parent() const {
    Object* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    OnTransformChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localEuler = degrees;
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    OnTransformChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then translate. With scale 2, rotation 90 and position (10, 0), the
    // point (1, 0) becomes (2, 0), (0, 2) and then (10, 2).
    Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    Vector3 inParent = Rotate(scaled, _localEuler.z) + _localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // The outermost ancestor has to be undone first, so the recursion comes before this level's
    // own steps.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - _localPosition, -_localEuler.z);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    // The local position is already in the parent's space; this transform's own rotation and scale
    // play no part.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

double Transform::WorldRotationZ() const {
    const Transform* parent = Parent();
    // Angles are summed without wrapping: 270 under a parent at 180 gives 450.
    return _localEuler.z + (parent ? parent->WorldRotationZ() : 0.0);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    Vector3 p = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void Transform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (!worldPositionStays) {
        OnTransformChanged();
        return;
    }
    // Parent() already names the new parent here, so the old world placement comes from oldParent
    // and must be read before the local fields are overwritten. Without rotation or scale, local x
    // 5 under a parent at 10 is world 15; under a new parent at 12 it becomes 3.
    const Vector3 world = oldParent ? oldParent->TransformPoint(_localPosition) : _localPosition;
    const double worldRotation = _localEuler.z + (oldParent ? oldParent->WorldRotationZ() : 0.0);
    const Vector3 oldParentScale = oldParent ? oldParent->LossyScale() : Vector3{1, 1, 1};
    const Vector3 worldScale{oldParentScale.x * _localScale.x, oldParentScale.y * _localScale.y,
                             oldParentScale.z * _localScale.z};

    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
    _localEuler.z = worldRotation - (parent ? parent->WorldRotationZ() : 0.0);
    const Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    _localScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                   SafeDivide(worldScale.z, ps.z)};
    OnTransformChanged();
}

}  // namespace platform::engine
