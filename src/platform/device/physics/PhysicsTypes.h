#pragma once
// Small values of the 2D physics: body types, shape settings, contacts and ray-cast hits.
// Units are the scene's units, taken as metres; angles are degrees, counter-clockwise.
//
// Rules: plain values. The body pointers in Contact and RaycastHit are valid while the event
// or the result is being handled; keep a Ref<PhysicsBody> to hold on to one.

#include "platform/engine/Vector.h"

namespace platform::device {

class PhysicsBody;

enum class BodyType { Static, Kinematic, Dynamic };

struct ShapeOptions {
    double density = 1.0;
    double friction = 0.2;
    double restitution = 0.0;
    bool isSensor = false;
};

struct Contact {
    PhysicsBody* other = nullptr;  // nullptr when the other body is gone by the time of the event
    engine::Vector2 point;         // a world point of the contact (zero for sensors)
    engine::Vector2 normal;        // from this body towards the other
};

struct RaycastHit {
    PhysicsBody* body = nullptr;
    engine::Vector2 point;
    engine::Vector2 normal;
    double fraction = 0;  // 0 at the start of the ray, 1 at its end
    double distance = 0;
};

}  // namespace platform::device
