/*
 * Ties a component to a Box2D body and keeps the settings needed to make that body later. Shapes,
 * type, velocities and gravity scale may be set before the component wakes; they are stored here,
 * and CreateBody applies them once a world is known. After that the setters write to both the
 * stored value and the Box2D body. Around each step the world calls FollowTransform, which copies
 * object to body, and SyncTransform, which copies body to object, and a body takes part in one of
 * the two at most. Angles are degrees in this interface and radians in Box2D, so they are
 * converted at each crossing.
 */
#include "platform/device/physics/PhysicsBody.h"

#include <cmath>

#include "platform/device/physics/internal/PhysicsWorldState.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Transform.h"

namespace platform::device {

using engine::LogLevel;
using engine::PlatformLog;
using engine::Vector2;
using internal::FromB2;
using internal::kDegreesPerRadian;
using internal::ToB2;

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Overload for body types beside the vector conversion of the same name. The return after the
// switch covers a value outside the enum.
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn. (0,0),
// (1,0), (1,1) gives 1.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Points that Box2D can take as they are: 3 to 8, finite, apart, convex, with an area.
bool IsUsablePolygon(const std::vector<Vector2>& points) {
    const std::size_t n = points.size();
    if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    double area = 0;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % n];
        const Vector2 c = points[(i + 2) % n];
        // Each point has its turn as a, so a non-finite b or c is caught at the latest when the
        // loop reaches it. The wrap-around by % n makes the closing edge part of the test.
        if (!Finite(a) || (b - a).Length() < b2_linearSlop) {
            return false;
        }
        const double turn = Cross(a, b, c);
        // A turn near zero means three points in a line; it is allowed and leaves the sign alone.
        // Two turns of opposite sign mean a dent, and the polygon is refused. Either winding
        // passes.
        if (std::abs(turn) > 1e-12) {
            const int s = turn > 0 ? 1 : -1;
            if (sign != 0 && s != sign) {
                return false;
            }
            sign = s;
        }
        // Shoelace sum, twice the signed area. The unit square adds up to 2, so its area is 1.
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) * 0.5 > 1e-6;
}

}  // namespace

PhysicsBody::PhysicsBody(BodyType type, PhysicsWorld* world)
    : _type(type), _world(world), _worldGiven(world != nullptr) {}

PhysicsBody::~PhysicsBody() {
    // Without OnDestroy (never woken, or the loop shutting down): drop the body quietly.
    if (PhysicsWorld* world = _world.Get()) {
        // The world's list holds a plain pointer to this component, so it must be taken out before
        // the memory goes. If OnDestroy has already done so, this call finds nothing left to
        // remove.
        world->State().DestroyBody(*this);
        world->State().pending.clear();
    }
}

PhysicsWorld* PhysicsBody::World() const {
    return _world.Get();
}

void PhysicsBody::Awake() {
    // A world passed to the constructor is kept; the search through the parents is for bodies made
    // without one.
    if (!_worldGiven) {
        _world = GetObject().GetComponentInParent<PhysicsWorld>();
    }
    if (!_world) {
        PlatformLog::Write(LogLevel::Error,
                           "PhysicsBody on " + GetObject().Name() + " has no PhysicsWorld");
        return;
    }
    CreateBody();
}

void PhysicsBody::OnEnable() {
    if (_body) {
        _body->SetEnabled(true);
    }
}

void PhysicsBody::OnDisable() {
    // Once _destroying is set, the contacts are ended by DestroyBody instead.
    if (_body && !_destroying) {
        _body->SetEnabled(false);
        // Disabling ends contacts inside Box2D; tell the other bodies now.
        if (PhysicsWorld* world = _world.Get()) {
            world->State().RaiseContacts();
        }
    }
}

void PhysicsBody::OnDestroy() {
    // Set before the body goes, so that RaiseContacts raises nothing on this component and reports
    // it to the others as nullptr.
    _destroying = true;
    DestroyBody();
}

void PhysicsBody::CreateBody() {
    PhysicsWorld* world = _world.Get();
    // Does nothing without a world or when the body exists already, so a second call cannot
    // register the component twice.
    if (!world || _body) {
        return;
    }
    const auto& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    b2BodyDef def;
    def.type = ToB2(_type);
    def.position.Set(static_cast<float>(position.x), static_cast<float>(position.y));
    // Box2D wants radians: 90 degrees become about 1.571.
    def.angle = static_cast<float>(transform.WorldRotationZ() / kDegreesPerRadian);
    def.gravityScale = static_cast<float>(_gravityScale);
    def.fixedRotation = _fixedRotation;
    def.linearVelocity = ToB2(_initialVelocity);
    def.angularVelocity = static_cast<float>(_initialAngularVelocity / kDegreesPerRadian);
    // The way back from Box2D to this component: PhysicsWorldState::BodyOf reads it for contacts
    // and queries.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto& state = world->State();
    _body = state.world->CreateBody(&def);
    state.bodies.push_back(this);
    // Shapes added before the body existed become fixtures now; later ones are attached by
    // AddShape.
    for (const auto& shape : _shapes) {
        AttachShape(shape);
    }
}

void PhysicsBody::DestroyBody() {
    PhysicsWorld* world = _world.Get();
    // The world frees its Box2D bodies when it goes, so there is just the pointer to forget.
    if (!world) {
        _body = nullptr;
        return;
    }
    auto& state = world->State();
    state.DestroyBody(*this);
    // Bodies that touched this one hear of it now, not at the next step.
    state.RaiseContacts();
}

void PhysicsBody::AttachShape(const Shape& shape) {
    b2FixtureDef def;
    def.density = static_cast<float>(shape.options.density);
    def.friction = static_cast<float>(shape.options.friction);
    def.restitution = static_cast<float>(shape.options.restitution);
    def.isSensor = shape.options.isSensor;
    // Both shapes are declared outside the branches because def.shape points at one of them until
    // CreateFixture, which makes its own copy.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (shape.kind == Shape::Kind::Circle) {
        circle.m_radius = static_cast<float>(shape.radius);
        circle.m_p = ToB2(shape.offset);
        def.shape = &circle;
    } else {
        std::vector<b2Vec2> points;
        for (const auto& p : shape.points) {
            points.push_back(ToB2(p));
        }
        // Set builds the convex hull in counter-clockwise order, which is why clockwise input is
        // accepted.
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
    }
    _body->CreateFixture(&def);
}

bool PhysicsBody::AddShape(Shape shape) {
    const auto& o = shape.options;
    if (!std::isfinite(o.density) || o.density < 0 || !std::isfinite(o.friction) ||
        o.friction < 0 || !std::isfinite(o.restitution) || o.restitution < 0) {
        PlatformLog::Write(LogLevel::Warning, "PhysicsBody on " + GetObject().Name() +
                                                  ": refused a shape with bad material values");
        return false;
    }
    // Stored even when the body exists. The body being absent is no failure: the shape waits for
    // CreateBody and the answer is true.
    _shapes.push_back(shape);
    if (_body) {
        AttachShape(_shapes.back());
    }
    return true;
}

bool PhysicsBody::AddCircle(double radius, Vector2 offset, const ShapeOptions& options) {
    if (!std::isfinite(radius) || radius <= 0 || !Finite(offset)) {
        PlatformLog::Write(LogLevel::Warning,
                           "PhysicsBody on " + GetObject().Name() + ": refused a circle");
        return false;
    }
    Shape shape{Shape::Kind::Circle, radius, offset, {}, options};
    return AddShape(std::move(shape));
}

bool PhysicsBody::AddBox(double halfWidth, double halfHeight, Vector2 offset, double angleDegrees,
                         const ShapeOptions& options) {
    if (!std::isfinite(halfWidth) || !std::isfinite(halfHeight) || halfWidth <= 0 ||
        halfHeight <= 0 || !Finite(offset) || !std::isfinite(angleDegrees)) {
        PlatformLog::Write(LogLevel::Warning,
                           "PhysicsBody on " + GetObject().Name() + ": refused a box");
        return false;
    }
    const double angle = angleDegrees / kDegreesPerRadian;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<Vector2> corners;
    // Corners run counter-clockwise and are turned about the box's centre before the offset is
    // added. With half sizes 1 and 0.5 at 90 degrees, the corner (-1, -0.5) lands at (0.5, -1)
    // from the centre.
    for (auto [x, y] : {std::pair{-halfWidth, -halfHeight}, std::pair{halfWidth, -halfHeight},
                        std::pair{halfWidth, halfHeight}, std::pair{-halfWidth, halfHeight}}) {
        corners.push_back({offset.x + x * c - y * s, offset.y + x * s + y * c});
    }
    // A box with a side shorter than b2_linearSlop passes the checks above but is refused here,
    // with the polygon warning.
    return AddPolygon(corners, options);
}

bool PhysicsBody::AddPolygon(const std::vector<Vector2>& points, const ShapeOptions& options) {
    if (!IsUsablePolygon(points)) {
        PlatformLog::Write(LogLevel::Warning, "PhysicsBody on " + GetObject().Name() +
                                                  ": refused a polygon (3 to 8 convex points "
                                                  "around an area are needed)");
        return false;
    }
    Shape shape{Shape::Kind::Polygon, 0, {}, points, options};
    return AddShape(std::move(shape));
}

void PhysicsBody::SetType(BodyType type) {
    _type = type;
    if (_body) {
        // Box2D drops the body's contacts when the type really changes. The ended events wait in
        // the world's pending list until the next RaiseContacts.
        _body->SetType(ToB2(type));
    }
}

Vector2 PhysicsBody::Position() const {
    if (_body) {
        return FromB2(_body->GetPosition());
    }
    const auto p = GetTransform().Position();
    return {p.x, p.y};
}

void PhysicsBody::SetPosition(Vector2 position) {
    if (!Finite(position)) {
        return;
    }
    if (_body) {
        _body->SetTransform(ToB2(position), _body->GetAngle());
        _body->SetAwake(true);
    }
    // Written directly and not through SyncTransform, which skips static and following bodies.
    // Without a Box2D body this is the whole effect, and CreateBody starts from it. The object's z
    // is kept.
    const auto p = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, p.z});
}

double PhysicsBody::Rotation() const {
    // Box2D does not wrap the angle, so a body that has turned twice reads about 720.
    return _body ? _body->GetAngle() * kDegreesPerRadian : GetTransform().WorldRotationZ();
}

void PhysicsBody::SetRotation(double degrees) {
    if (!std::isfinite(degrees)) {
        return;
    }
    if (_body) {
        _body->SetTransform(_body->GetPosition(), static_cast<float>(degrees / kDegreesPerRadian));
        _body->SetAwake(true);
    }
    SyncTransform();
}

Vector2 PhysicsBody::Velocity() const {
    return _body ? FromB2(_body->GetLinearVelocity()) : _initialVelocity;
}

void PhysicsBody::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        return;
    }
    // Remembered for CreateBody, and the answer of Velocity while there is no Box2D body.
    _initialVelocity = velocity;
    if (_body) {
        _body->SetLinearVelocity(ToB2(velocity));
    }
}

double PhysicsBody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * kDegreesPerRadian : _initialAngularVelocity;
}

void PhysicsBody::SetAngularVelocity(double degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        return;
    }
    _initialAngularVelocity = degreesPerSecond;
    if (_body) {
        _body->SetAngularVelocity(static_cast<float>(degreesPerSecond / kDegreesPerRadian));
    }
}

void PhysicsBody::SetGravityScale(double scale) {
    if (!std::isfinite(scale)) {
        return;
    }
    _gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(static_cast<float>(scale));
        // A sleeping body is not moved by gravity, so without this a new scale would show no
        // effect until something else woke it.
        _body->SetAwake(true);
    }
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (_body) {
        _body->SetFixedRotation(fixed);
    }
}

double PhysicsBody::Mass() const {
    return _body ? _body->GetMass() : 0.0;
}

bool PhysicsBody::IsAwake() const {
    return _body && _body->IsAwake();
}

void PhysicsBody::ApplyForce(Vector2 force) {
    // Before the body exists a force is dropped, not stored. Box2D clears forces after each step,
    // so a lasting push must be applied again for every step.
    if (_body && Finite(force)) {
        _body->ApplyForceToCenter(ToB2(force), true);
    }
}

void PhysicsBody::ApplyImpulse(Vector2 impulse) {
    if (_body && Finite(impulse)) {
        _body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    }
}

void PhysicsBody::ApplyTorque(double torque) {
    if (_body && std::isfinite(torque)) {
        _body->ApplyTorque(static_cast<float>(torque), true);
    }
}

void PhysicsBody::ApplyAngularImpulse(double impulse) {
    if (_body && std::isfinite(impulse)) {
        _body->ApplyAngularImpulse(static_cast<float>(impulse), true);
    }
}

void PhysicsBody::SetFollowsTransform(bool follows) {
    // The flag goes first because FollowTransform returns at once without it. Type and gravity
    // scale are stored even when no body exists yet. Turning following off leaves the body dynamic
    // with gravity scale 0.
    _followsTransform = follows;
    if (follows) {
        SetType(BodyType::Dynamic);
        SetGravityScale(0);
        FollowTransform();
    }
}

void PhysicsBody::FollowTransform() {
    if (!_body || !_followsTransform) {
        return;
    }
    const auto& transform = GetTransform();
    const auto p = transform.Position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return;
    }
    _body->SetTransform(b2Vec2(static_cast<float>(p.x), static_cast<float>(p.y)),
                        static_cast<float>(transform.WorldRotationZ() / kDegreesPerRadian));
    // The object decides the motion, so speed left over from the last step must not carry the body
    // away from it.
    _body->SetLinearVelocity(b2Vec2(0, 0));
    _body->SetAngularVelocity(0);
    // Box2D updates a contact only if at least one of its bodies is awake and not static; a
    // sleeping follower would miss sensors.
    _body->SetAwake(true);
}

void PhysicsBody::SyncTransform() {
    if (!_body || _type == BodyType::Static || _followsTransform) {
        return;
    }
    auto& transform = GetTransform();
    const auto p = transform.Position();
    const b2Vec2 position = _body->GetPosition();
    transform.SetPosition({position.x, position.y, p.z});
    const double parentRotation = transform.Parent() ? transform.Parent()->WorldRotationZ() : 0.0;
    auto euler = transform.LocalEulerAngles();
    // The body's angle is a world angle, but the transform takes a local one. A body at 90 degrees
    // under a parent at 30 gets a local z of 60.
    euler.z = _body->GetAngle() * kDegreesPerRadian - parentRotation;
    transform.SetLocalEulerAngles(euler);
}

}  // namespace platform::device
