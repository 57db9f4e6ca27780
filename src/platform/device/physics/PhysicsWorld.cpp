/*
 * Runs a Box2D world for PhysicsBody components and answers ray, point and overlap queries on it.
 * Box2D is locked during a step, so its contact callbacks just count and queue; RaiseContacts
 * raises the events afterwards, when handlers may make or destroy bodies. A step thus has a fixed
 * order: followers take their objects' pose, Box2D advances, the other bodies move their objects,
 * then contacts are raised. PhysicsWorldState holds plain pointers to the bodies and owns the
 * joint records, so each body must leave through DestroyBody before its memory goes.
 */
#include "platform/device/physics/PhysicsWorld.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/device/physics/internal/PhysicsWorldState.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"

namespace platform::device {

using engine::LogLevel;
using engine::PlatformLog;
using engine::Vector2;
using internal::FromB2;
using internal::ToB2;

namespace internal {

// The state is Box2D's contact listener, destruction listener and contact filter in one, so it
// must stay at one address while the world lives.
PhysicsWorldState::PhysicsWorldState() : world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world->SetContactListener(this);
    world->SetDestructionListener(this);
    world->SetContactFilter(this);
}

PhysicsWorldState::~PhysicsWorldState() {
    // Components may outlive the world. Their pointers are cleared before the Box2D bodies are
    // freed, so that they act as bodies without a world.
    for (PhysicsBody* body : bodies) {
        body->_body = nullptr;
        body->_contacts = 0;
    }
    // The world frees its bodies and joints; our joint records go with it.
    world->SetContactListener(nullptr);
    world->SetDestructionListener(nullptr);
    world->SetContactFilter(nullptr);
    world.reset();
    joints.clear();
}

PhysicsBody* PhysicsWorldState::BodyOf(b2Fixture* fixture) {
    // Reads the pointer that PhysicsBody::CreateBody stored in the user data.
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

void PhysicsWorldState::Record(b2Contact* contact, bool begin) {
    PhysicsBody* a = BodyOf(contact->GetFixtureA());
    PhysicsBody* b = BodyOf(contact->GetFixtureB());
    if (!a || !b) {
        return;
    }
    // One contact is one pair of fixtures: a body resting on a floor with two shapes counts 2 and
    // gets two events. The counts change at once, while the events wait for RaiseContacts.
    const int delta = begin ? 1 : -1;
    a->_contacts = std::max(0, a->_contacts + delta);
    b->_contacts = std::max(0, b->_contacts + delta);
    PendingContact entry;
    entry.begin = begin;
    entry.a = a;
    entry.b = b;
    if (begin) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Sensors have no manifold points, and then the world manifold is not filled in. Point and
        // normal keep their defaults, as they do for ended contacts.
        if (contact->GetManifold()->pointCount > 0) {
            entry.point = FromB2(manifold.points[0]);
            // Box2D's normal points from A to B; RaiseContacts turns it round for b.
            entry.normal = FromB2(manifold.normal);
        }
    }
    pending.push_back(std::move(entry));
}

bool PhysicsWorldState::Ignored(const PhysicsBody* a, const PhysicsBody* b) const {
    // The order of the two bodies does not matter, so one entry covers both directions.
    return std::any_of(ignored.begin(), ignored.end(), [a, b](const auto& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

bool PhysicsWorldState::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // The base class applies Box2D's category, mask and group rules; the ignore list can only
    // forbid more.
    if (!b2ContactFilter::ShouldCollide(fixtureA, fixtureB)) {
        return false;
    }
    return !Ignored(BodyOf(fixtureA), BodyOf(fixtureB));
}

void PhysicsWorldState::BeginContact(b2Contact* contact) {
    Record(contact, true);
}

void PhysicsWorldState::EndContact(b2Contact* contact) {
    Record(contact, false);
}

// Box2D calls this for joints that go because one of their bodies is destroyed, and not for those
// removed through b2World::DestroyJoint. PhysicsWorld::DestroyJoint therefore erases its record
// itself.
void PhysicsWorldState::SayGoodbye(b2Joint* joint) {
    joints.erase(std::remove_if(joints.begin(), joints.end(),
                                [joint](const auto& j) { return j->Native() == joint; }),
                 joints.end());
}

void PhysicsWorldState::RaiseContacts() {
    // Handlers may make or destroy bodies, which may add entries: take the list first.
    auto entries = std::exchange(pending, {});
    for (const auto& entry : entries) {
        PhysicsBody* a = entry.a.Get();
        PhysicsBody* b = entry.b.Get();
        // A body inside its OnDestroy still exists, but it gets no events and appears to the other
        // side as nullptr.
        const auto live = [](PhysicsBody* body) { return body && !body->_destroying; };
        if (live(a)) {
            const Contact contact{live(b) ? b : nullptr, entry.point, entry.normal};
            (entry.begin ? a->ContactBegan : a->ContactEnded).Raise(contact);
        }
        // A handler above may have destroyed b.
        b = entry.b.Get();
        a = entry.a.Get();
        if (live(b)) {
            const Contact contact{live(a) ? a : nullptr, entry.point, entry.normal * -1.0};
            (entry.begin ? b->ContactBegan : b->ContactEnded).Raise(contact);
        }
    }
}

void PhysicsWorldState::DestroyBody(PhysicsBody& body) {
    // Leaving the list first means that later steps no longer reach this body.
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
    // Pairs are kept by address, so one left behind could wrongly apply to a new body placed at
    // the same address.
    ignored.erase(std::remove_if(ignored.begin(), ignored.end(),
                                 [&body](const auto& pair) {
                                     return pair.first == &body || pair.second == &body;
                                 }),
                  ignored.end());
    if (body._body) {
        // During this call Box2D reports the ended contacts to Record, which still reads the
        // component through the user data. The component must be alive here, and its count is
        // reset only afterwards.
        world->DestroyBody(body._body);  // ends its contacts and removes its joints
        body._body = nullptr;
    }
    body._contacts = 0;
}

}  // namespace internal

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<internal::PhysicsWorldState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::Gravity() const {
    return FromB2(_state->world->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (std::isfinite(gravity.x) && std::isfinite(gravity.y)) {
        _state->world->SetGravity(ToB2(gravity));
    }
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    // Values below 1 become 1, so the solver makes at least one pass of each sort.
    _state->velocityIterations = std::max(1, velocityIterations);
    _state->positionIterations = std::max(1, positionIterations);
}

bool PhysicsWorld::AutoStep() const {
    return _state->autoStep;
}

void PhysicsWorld::SetAutoStep(bool autoStep) {
    _state->autoStep = autoStep;
}

void PhysicsWorld::FixedUpdate() {
    // With automatic stepping off, the simulation advances only when Step is called directly.
    if (_state->autoStep) {
        Step(engine::Time::FixedDeltaTime());
    }
}

void PhysicsWorld::Step(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    // Followers are placed first, so that Box2D finds contacts at their objects' present
    // positions.
    for (PhysicsBody* body : _state->bodies) {
        body->FollowTransform();
    }
    _state->world->Step(static_cast<float>(seconds), _state->velocityIterations,
                        _state->positionIterations);
    for (PhysicsBody* body : std::vector<PhysicsBody*>(_state->bodies)) {
        body->SyncTransform();
    }
    // Comes after the transforms are written, so handlers see objects where the step has left
    // them.
    _state->RaiseContacts();
}

void PhysicsWorld::IgnoreCollision(PhysicsBody& a, PhysicsBody& b) {
    // Membership is judged by the world reference, not by the Box2D body, so a pair can be set
    // before either body is made if the world was given to both.
    if (&a == &b || a._world.Get() != this || b._world.Get() != this) {
        PlatformLog::Write(LogLevel::Warning,
                           "IgnoreCollision needs two bodies of this world; nothing changed");
        return;
    }
    if (_state->Ignored(&a, &b)) {
        return;
    }
    _state->ignored.emplace_back(&a, &b);
    // A contact the two have now is dropped at the next step.
    if (a._body) {
        // Refilter marks the contacts of a fixture to be checked again by ShouldCollide. Going
        // over the fixtures of a is enough, because a contact between the two involves one of
        // them.
        for (b2Fixture* fixture = a._body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
}

bool PhysicsWorld::CollisionIgnored(const PhysicsBody& a, const PhysicsBody& b) const {
    return _state->Ignored(&a, &b);
}

std::optional<RaycastHit> PhysicsWorld::RayCast(Vector2 from, Vector2 to) const {
    const Vector2 d = to - from;
    // Box2D asserts that a ray has a length; the negated test also catches NaN.
    if (!(d.Length() > 0) || !std::isfinite(d.Length())) {
        return std::nullopt;
    }
    struct Closest : b2RayCastCallback {
        std::optional<RaycastHit> hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (fixture->IsSensor()) {
                // A negative answer tells Box2D to go on as if this fixture were not there, so
                // sensors do not stop the ray.
                return -1.0f;
            }
            hit = RaycastHit{internal::PhysicsWorldState::BodyOf(fixture), FromB2(point),
                             FromB2(normal), fraction, 0};
            // Returning the fraction cuts the ray at this hit. Later reports can only be nearer,
            // so the last one stored is the closest, whatever the order of the reports.
            return fraction;
        }
    } callback;
    _state->world->RayCast(&callback, ToB2(from), ToB2(to));
    if (callback.hit) {
        // Fraction times ray length: a hit at 0.3 on a ray of length 10 is 3 away.
        callback.hit->distance = callback.hit->fraction * d.Length();
    }
    return callback.hit;
}

std::vector<RaycastHit> PhysicsWorld::LinecastAll(Vector2 from, Vector2 to) const {
    const Vector2 d = to - from;
    if (!(d.Length() > 0) || !std::isfinite(d.Length())) {
        return {};
    }
    struct Every : b2RayCastCallback {
        std::vector<RaycastHit> hits;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            hits.push_back(RaycastHit{internal::PhysicsWorldState::BodyOf(fixture), FromB2(point),
                                      FromB2(normal), fraction, 0});
            // 1 keeps the ray at full length so that farther fixtures are reported too. Unlike
            // RayCast this includes sensors, and a body with several shapes on the line has one
            // hit for each.
            return 1.0f;
        }
    } callback;
    _state->world->RayCast(&callback, ToB2(from), ToB2(to));
    // Box2D reports in the order of its tree, not by distance. Hits at the same fraction keep
    // their reported order.
    std::stable_sort(
        callback.hits.begin(), callback.hits.end(),
        [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
    for (auto& hit : callback.hits) {
        hit.distance = hit.fraction * d.Length();
    }
    return callback.hits;
}

std::vector<PhysicsBody*> PhysicsWorld::OverlapPoint(Vector2 point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return {};
    }
    struct Holding : b2QueryCallback {
        b2Vec2 at;
        std::vector<PhysicsBody*> bodies;
        bool ReportFixture(b2Fixture* fixture) override {
            auto* body = internal::PhysicsWorldState::BodyOf(fixture);
            // The box query yields candidates only; TestPoint decides. The search in the list
            // keeps a body with two shapes over the point from appearing twice.
            if (fixture->TestPoint(at) &&
                std::find(bodies.begin(), bodies.end(), body) == bodies.end()) {
                bodies.push_back(body);
            }
            return true;
        }
    } callback;
    callback.at = ToB2(point);
    b2AABB box;
    // The query needs a box, so the point gets a margin of 0.001 on each side.
    box.lowerBound = callback.at - b2Vec2(0.001f, 0.001f);
    box.upperBound = callback.at + b2Vec2(0.001f, 0.001f);
    _state->world->QueryAABB(&callback, box);
    return callback.bodies;
}

// Tests the shapes themselves and does not use the contact count, so it also holds right after
// SetPosition, before any step. It sees pairs for which Box2D makes no contact, such as two static
// bodies or an ignored pair.
bool PhysicsWorld::IsTouchingOther(const PhysicsBody& body) const {
    if (!body._body || body.World() != this) {
        return false;
    }
    struct Touching : b2QueryCallback {
        const b2Fixture* mine = nullptr;
        bool touching = false;
        bool ReportFixture(b2Fixture* fixture) override {
            // The body's own fixtures lie in the searched box too and must not count as others.
            if (fixture->GetBody() == mine->GetBody()) {
                return true;
            }
            for (int a = 0; a < mine->GetShape()->GetChildCount() && !touching; ++a) {
                for (int b = 0; b < fixture->GetShape()->GetChildCount() && !touching; ++b) {
                    touching = b2TestOverlap(mine->GetShape(), a, fixture->GetShape(), b,
                                             mine->GetBody()->GetTransform(),
                                             fixture->GetBody()->GetTransform());
                }
            }
            // Returning false ends the query, as one overlap is enough.
            return !touching;
        }
    } callback;
    for (const b2Fixture* fixture = body._body->GetFixtureList(); fixture && !callback.touching;
         fixture = fixture->GetNext()) {
        callback.mine = fixture;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body._body->GetTransform(), child);
            _state->world->QueryAABB(&callback, box);
        }
    }
    return callback.touching;
}

namespace {

bool Joinable(const PhysicsWorld& world, PhysicsBody& a, PhysicsBody& b) {
    // A body has no Box2D body until it wakes in a world, so joints can be made only after both
    // have woken.
    if (&a == &b || !a.HasBody() || !b.HasBody() || a.World() != &world || b.World() != &world) {
        PlatformLog::Write(LogLevel::Error,
                           "A joint needs two different bodies that live in this physics world");
        return false;
    }
    return true;
}

}  // namespace

PhysicsJoint* PhysicsWorld::CreateRevoluteJoint(PhysicsBody& a, PhysicsBody& b, Vector2 worldAnchor,
                                                const RevoluteJointOptions& options) {
    if (!Joinable(*this, a, b)) {
        return nullptr;
    }
    b2RevoluteJointDef def;
    // Derives the local anchors and the reference angle from where the bodies are now, so they
    // must be in place before the joint is made.
    def.Initialize(a._body, b._body, ToB2(worldAnchor));
    def.collideConnected = options.collideConnected;
    def.enableLimit = options.enableLimit;
    def.lowerAngle = static_cast<float>(options.lowerAngle / internal::kDegreesPerRadian);
    def.upperAngle = static_cast<float>(options.upperAngle / internal::kDegreesPerRadian);
    def.enableMotor = options.enableMotor;
    def.motorSpeed = static_cast<float>(options.motorSpeed / internal::kDegreesPerRadian);
    def.maxMotorTorque = static_cast<float>(options.maxMotorTorque);
    b2Joint* joint = _state->world->CreateJoint(&def);
    _state->joints.push_back(
        std::make_unique<PhysicsJoint>(PhysicsJoint::Kind::Revolute, joint, a, b));
    // The state keeps ownership. Records are held by unique_ptr, so this address stays good when
    // the list grows.
    return _state->joints.back().get();
}

PhysicsJoint* PhysicsWorld::CreateDistanceJoint(PhysicsBody& a, PhysicsBody& b,
                                                Vector2 worldAnchorA, Vector2 worldAnchorB,
                                                const DistanceJointOptions& options) {
    if (!Joinable(*this, a, b)) {
        return nullptr;
    }
    b2DistanceJointDef def;
    // Sets the length to the present distance of the anchors: (0,0) and (3,4) give 5. A finite
    // option above 0 replaces it.
    def.Initialize(a._body, b._body, ToB2(worldAnchorA), ToB2(worldAnchorB));
    def.collideConnected = options.collideConnected;
    if (options.length && std::isfinite(*options.length) && *options.length > 0) {
        def.length = static_cast<float>(*options.length);
    }
    if (options.frequencyHz > 0) {
        // Turns frequency and damping ratio into stiffness and damping by means of the two bodies'
        // masses. Shapes should be added first, as a later change of mass does not update these
        // values.
        b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(options.frequencyHz),
                          static_cast<float>(options.dampingRatio), a._body, b._body);
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else {
        // Without a frequency the equal bounds make a rigid rod; PhysicsJoint::SetLength
        // recognises it by them.
        def.minLength = def.length;
        def.maxLength = def.length;
    }
    b2Joint* joint = _state->world->CreateJoint(&def);
    _state->joints.push_back(
        std::make_unique<PhysicsJoint>(PhysicsJoint::Kind::Distance, joint, a, b));
    return _state->joints.back().get();
}

void PhysicsWorld::DestroyJoint(PhysicsJoint& joint) {
    auto& joints = _state->joints;
    auto it = std::find_if(joints.begin(), joints.end(),
                           [&](const auto& j) { return j.get() == &joint; });
    // A joint that this world does not own is left alone.
    if (it == joints.end()) {
        return;
    }
    // Must come before the erase, which frees the record that Native reads from. After the erase
    // the caller's reference is dead.
    _state->world->DestroyJoint(joint.Native());
    joints.erase(it);
}

std::size_t PhysicsWorld::JointCount() const {
    return _state->joints.size();
}

std::size_t PhysicsWorld::BodyCount() const {
    // Counts bodies that were made in this world and not yet destroyed, disabled ones included.
    return _state->bodies.size();
}

}  // namespace platform::device
