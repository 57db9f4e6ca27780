#pragma once
// Transform: an object's placement relative to its parent: local position, Euler rotation
// in degrees and scale. World placement is derived through the parent chain, in the 2D plane
// the UI lives in (rotation about z; x and y rotation are kept but not composed).
//
//   object.GetTransform().SetLocalPosition({10, 20, 0});
//   Vector3 p = object.GetTransform().Position();   // world
//
// The UI layer derives its rect transform from this type; every object owns exactly one.
// Rules: main thread only; lives and dies with its object.

#include "platform/engine/Vector.h"

namespace platform::engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    Object& GetObject() const { return *_owner; }
    Transform* Parent() const;

    // --- Local placement
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    // --- World placement
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    double WorldRotationZ() const;
    Vector3 LossyScale() const;

    // Maps a point between this transform's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Called after the object moved to a new parent. worldPositionStays asks to keep the world
    // placement (the local values are recomputed); otherwise the local values are kept.
    virtual void OnParentChanged(Transform* oldParent, bool worldPositionStays);

protected:
    virtual void OnTransformChanged() {}

private:
    Object* _owner;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace platform::engine
