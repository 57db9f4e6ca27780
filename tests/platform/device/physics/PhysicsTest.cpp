/*
 * Exercises a 2D physics world with real bodies, shapes, joints and queries, and compares the
 * results with figures worked out by hand from positions, sizes and gravity. A test builds objects
 * that carry bodies under an object that carries the world, moves time on through the loop or
 * through a direct world step, and then reads positions, counts, query results or log lines.
 * Contact handlers write into locals of the test, so those locals must outlive the last step that
 * can raise an event. Box sizes are half extents: a box of 0.5 at x 2 spans 1.5 to 2.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsJoint.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vector2;

// Members are initialised in the order they are declared, and that order matters here: the loop is
// built from the clock, and the world is a component of the board. Swapping them would use a
// member before it exists.
class PhysicsTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    Object& board = Object::Create("Board");
    PhysicsWorld& world = board.AddComponent<PhysicsWorld>();

    // A pull of 10 keeps the sums in the tests short: a fall of 4 takes the square root of 2 * 4 /
    // 10, about 0.89 s.
    PhysicsTest() { world.SetGravity({0, -10}); }

    // The object is a child of the board, which is how its body comes to belong to the world
    // there. The position is set before the component is added, so the body starts out at that
    // place instead of having to be moved to it.
    PhysicsBody& MakeBody(const char* name, BodyType type, Vector2 at) {
        Object& object = Object::Create(name, &board);
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return object.AddComponent<PhysicsBody>(type);
    }

    // The slab is 20 wide and reaches from y -0.5 to 0.5, so a ball of radius 0.5 or a box of half
    // height 0.5 rests on it with its centre at y 1.
    PhysicsBody& Ground() {
        PhysicsBody& ground = MakeBody("Ground", BodyType::Static, {0, 0});
        ground.AddBox(10, 0.5);
        return ground;
    }
};

// The rider hangs under the carrier and takes its place from the transform, so its own local
// position never changes. The contact has to come from the world position that the parent gives
// it.
TEST_F(PhysicsTest, AFollowingBodyMovedByItsParentEntersAStaticSensorOncePerPass) {
    ShapeOptions sensor;
    sensor.isSensor = true;
    PhysicsBody& bumper = MakeBody("Bumper", BodyType::Static, {0, 0});
    bumper.AddCircle(0.5, {}, sensor);
    Object& carrier = Object::Create("Carrier", &board);
    carrier.GetTransform().SetLocalPosition({-5, 0, 0});
    Object& rider = Object::Create("Rider", &carrier);
    auto& body = rider.AddComponent<PhysicsBody>();
    body.AddCircle(0.25);
    body.SetFollowsTransform(true);
    int riderEntries = 0;
    int bumperEntries = 0;
    // The right partner adds 1 and a wrong one adds 100, so a single comparison checks both how
    // often and with whom: one stray contact would push the count far past 2.
    body.ContactBegan.Subscribe(
        [&](const Contact& c) { riderEntries += c.other == &bumper ? 1 : 100; });
    bumper.ContactBegan.Subscribe(
        [&](const Contact& c) { bumperEntries += c.other == &body ? 1 : 100; });
    // The parent, not the body, moves: -5 to 5 and back, 0.1 per frame.
    for (int pass = 0; pass < 2; ++pass) {
        // A hundred steps of 0.1 cover the 10 units between -5 and 5. The circles overlap while
        // their centres are closer than 0.5 + 0.25 = 0.75, so each pass starts and ends well clear
        // of the bumper and crosses it once.
        for (int step = 0; step < 100; ++step) {
            auto p = carrier.GetTransform().LocalPosition();
            p.x += pass == 0 ? 0.1 : -0.1;
            carrier.GetTransform().SetLocalPosition(p);
            loop.RunFrame();
        }
        EXPECT_EQ(riderEntries, pass + 1) << "pass " << pass;
        EXPECT_EQ(bumperEntries, pass + 1) << "pass " << pass;
    }
    EXPECT_NEAR(rider.GetTransform().Position().y, 0, 1e-9) << "the world never moves the object";
    // The body may trail its object by one frame's move of 0.1. The tolerance of 0.11 lets that
    // through, but not a lag of two frames.
    EXPECT_NEAR(body.Position().x, rider.GetTransform().Position().x, 0.11);
}

TEST_F(PhysicsTest, AFallingBodyLandsOnTheGroundAndRaisesContactBegan) {
    PhysicsBody& ground = Ground();
    PhysicsBody& ball = MakeBody("Ball", BodyType::Dynamic, {0, 5});
    ball.AddCircle(0.5);
    std::vector<std::string> ballContacts;
    std::vector<std::string> groundContacts;
    // The normal points from the body that raises the event towards the other one, so the same
    // touch reads -1 in y here and 1 in the ground's handler. The touching point lies at the
    // ground's top, y 0.5.
    ball.ContactBegan.Subscribe([&](const Contact& c) {
        ballContacts.push_back(c.other ? c.other->GetObject().Name() : "?");
        EXPECT_NEAR(c.normal.y, -1.0, 1e-3) << "from the ball towards the ground";
        EXPECT_NEAR(c.point.y, 0.5, 0.05);
    });
    ground.ContactBegan.Subscribe([&](const Contact& c) {
        groundContacts.push_back(c.other ? c.other->GetObject().Name() : "?");
        EXPECT_NEAR(c.normal.y, 1.0, 1e-3);
    });

    // Half a second of falling covers 10 * 0.5 * 0.5 / 2 = 1.25 of the 4 units, so the ball is
    // moving but cannot have landed yet.
    loop.RunFor(0.5);
    EXPECT_TRUE(ballContacts.empty());
    EXPECT_LT(ball.Position().y, 5.0);
    EXPECT_LT(ball.Velocity().y, 0.0);
    // The limit of 2 seconds ends the wait if no contact comes, and the assertion then stops the
    // test, because what follows describes a ball that has landed.
    ASSERT_TRUE(loop.RunUntil([&] { return !ballContacts.empty(); }, 2.0));
    // Free fall over 4 m at 10 m/s² takes about 0.89 s.
    EXPECT_NEAR(engine::Time::Now(), 0.9, 0.1);
    EXPECT_EQ(ballContacts, std::vector<std::string>{"Ground"});
    EXPECT_EQ(groundContacts, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ball.ContactCount(), 1);

    loop.RunFor(2.0);
    EXPECT_NEAR(ball.Position().y, 1.0, 0.02) << "resting on the ground's top at y 0.5";
    EXPECT_NEAR(ball.GetTransform().Position().y, ball.Position().y, 1e-6)
        << "the body moves its object";
    EXPECT_EQ(ballContacts.size(), 1u) << "a resting contact begins once";
}

// Two ways of ending a contact are tried in turn, moving the body away and destroying its object.
// The counter runs on across both, so it reads 1 after the first and 2 after the second.
TEST_F(PhysicsTest, ContactEndsWhenTheBodyLeavesOrIsDestroyed) {
    PhysicsBody& ground = Ground();
    PhysicsBody& box = MakeBody("Box", BodyType::Dynamic, {0, 1});
    box.AddBox(0.5, 0.5);
    int ended = 0;
    ground.ContactEnded.Subscribe([&](const Contact& c) {
        ++ended;
        EXPECT_EQ(c.other, &box) << "the box is still there when the contact ends";
    });
    // The box spans y 0.5 to 1.5 and so starts out touching the ground's top. The half second
    // gives the world steps in which to register that contact.
    loop.RunFor(0.5);
    ASSERT_EQ(ground.ContactCount(), 1);
    // A jump to y 5 breaks the contact without any movement in between. One direct step of the
    // world is enough to raise the end, with no frame of the loop.
    box.SetPosition({0, 5});
    world.Step(1.0 / 60);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ground.ContactCount(), 0);

    // The box has to land again first, or destroying it would have no contact to end. The fall
    // from y 5 to y 1 takes about 0.9 s, so 2 s leave time to spare.
    loop.RunFor(2.0);
    ASSERT_EQ(ground.ContactCount(), 1);
    Object::Destroy(box.GetObject());
    loop.RunFrame();
    EXPECT_EQ(ended, 2) << "the ground hears of the destroyed box at once";
    EXPECT_EQ(ground.ContactCount(), 0);
    EXPECT_EQ(world.BodyCount(), 1u);
}

TEST_F(PhysicsTest, RayCastReturnsTheFirstHit) {
    // The boxes are made in the order 6, 2, 4, so a query that answered in order of creation would
    // name Box6 first and fail.
    for (double x : {6.0, 2.0, 4.0}) {
        MakeBody(("Box" + std::to_string(static_cast<int>(x))).c_str(), BodyType::Static, {x, 0})
            .AddBox(0.5, 0.5);
    }
    ShapeOptions sensor;
    sensor.isSensor = true;
    // The sensor lies on the ray ahead of Box2, yet Box2 is the expected hit: a ray cast passes
    // through sensors, where LinecastAll reports them.
    MakeBody("Sensor", BodyType::Static, {0, 0}).AddCircle(0.5, {}, sensor);
    loop.RunFrame();

    auto hit = world.RayCast({-10, 0}, {10, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body->GetObject().Name(), "Box2");
    EXPECT_NEAR(hit->point.x, 1.5, 1e-4);
    EXPECT_NEAR(hit->normal.x, -1.0, 1e-4);
    // The ray starts at x -10 and meets the near face of Box2 at 2 - 0.5 = 1.5, a distance of
    // 11.5. The fraction is that distance over the whole ray, 11.5 / 20 = 0.575.
    EXPECT_NEAR(hit->distance, 11.5, 1e-3);
    EXPECT_NEAR(hit->fraction, 11.5 / 20, 1e-4);

    auto back = world.RayCast({10, 0}, {-10, 0});
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->body->GetObject().Name(), "Box6");
    EXPECT_FALSE(world.RayCast({-10, 5}, {10, 5}).has_value());
    EXPECT_FALSE(world.RayCast({1, 1}, {1, 1}).has_value()) << "a ray of no length hits nothing";
}

TEST_F(PhysicsTest, LinecastAllCrossesEveryShapeNearestFirst) {
    for (double x : {6.0, 2.0, 4.0}) {
        MakeBody(("Box" + std::to_string(static_cast<int>(x))).c_str(), BodyType::Static, {x, 0})
            .AddBox(0.5, 0.5);
    }
    ShapeOptions sensor;
    sensor.isSensor = true;
    MakeBody("Sensor", BodyType::Static, {0, 0}).AddCircle(0.5, {}, sensor);
    loop.RunFrame();
    // The names are listed in the order the line meets them, so turning the line round reverses
    // the list. The line from 3 to 5 meets just Box4, which spans 3.5 to 4.5, and the one from 3.0
    // to 3.2 ends in the gap before it. The last line has no length and finds nothing, although it
    // lies at the centre of Box2.
    struct Case {
        Vector2 from;
        Vector2 to;
        std::vector<std::string> names;
    } cases[] = {
        {{-10, 0}, {10, 0}, {"Sensor", "Box2", "Box4", "Box6"}},
        {{10, 0}, {-10, 0}, {"Box6", "Box4", "Box2", "Sensor"}},
        {{3, 0}, {5, 0}, {"Box4"}},
        {{3.0, 0}, {3.2, 0}, {}},
        {{-10, 5}, {10, 5}, {}},
        {{2, 0}, {2, 0}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& hit : world.LinecastAll(c.from, c.to)) {
            names.push_back(hit.body->GetObject().Name());
        }
        EXPECT_EQ(names, c.names) << c.from.x << " -> " << c.to.x;
    }
    const auto hits = world.LinecastAll({-10, 0}, {10, 0});
    ASSERT_EQ(hits.size(), 4u);
    // The sensor is hit first, so the second entry is Box2 with the same 11.5 that the ray cast
    // measures.
    EXPECT_NEAR(hits[1].distance, 11.5, 1e-3);
}

TEST_F(PhysicsTest, OverlapPointFindsEveryBodyHoldingThePoint) {
    auto& wide = MakeBody("Wide", BodyType::Static, {0, 0});
    wide.AddBox(2, 1);
    // This second box covers x 1 to 2, inside the first one. The point (1.5, 0) therefore lies in
    // two shapes of one body, and the body must still be listed once.
    wide.AddBox(0.5, 0.5, {1.5, 0});
    ShapeOptions sensor;
    sensor.isSensor = true;
    MakeBody("Sensor", BodyType::Static, {1.5, 0}).AddCircle(0.3, {}, sensor);
    MakeBody("Ball", BodyType::Dynamic, {5, 0}).AddCircle(0.5);
    loop.RunFrame();
    struct Case {
        Vector2 point;
        std::vector<std::string> names;
    } cases[] = {
        {{0, 0}, {"Wide"}}, {{1.5, 0}, {"Wide", "Sensor"}}, {{5, 0.4}, {"Ball"}}, {{5, 0.6}, {}},
        {{3, 3}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (auto* body : world.OverlapPoint(c.point)) {
            names.push_back(body->GetObject().Name());
        }
        // Both lists are sorted because the test makes no demand on the order in which the bodies
        // come back.
        std::sort(names.begin(), names.end());
        auto expected = c.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.point.x << "," << c.point.y;
    }
}

// IsTouchingOther has to answer from the shapes themselves here, since the contact count stays at
// 0 between static bodies even where they overlap.
TEST_F(PhysicsTest, TouchingHoldsBetweenStaticBodiesWhereNoContactIsMade) {
    world.SetGravity({0, 0});
    ShapeOptions sensor;
    sensor.isSensor = true;
    auto& pack = MakeBody("Pack", BodyType::Static, {0, 0});
    pack.AddBox(1, 1);
    // The circle spans x 0.7 to 1.1 and the pack ends at x 1, so they overlap across the pack's
    // edge. The other circle begins at 2.8, well clear of both.
    auto& covered = MakeBody("Covered", BodyType::Static, {0.9, 0});
    covered.AddCircle(0.2, {}, sensor);
    auto& apart = MakeBody("Apart", BodyType::Static, {3, 0});
    apart.AddCircle(0.2, {}, sensor);
    loop.RunFor(0.2);
    EXPECT_EQ(covered.ContactCount(), 0) << "two static bodies make no contact";
    EXPECT_TRUE(world.IsTouchingOther(covered));
    EXPECT_FALSE(world.IsTouchingOther(apart));
    EXPECT_TRUE(world.IsTouchingOther(pack));
    Object::Destroy(pack.GetObject());
    loop.RunFrame();
    EXPECT_FALSE(world.IsTouchingOther(covered)) << "the pack has gone";
}

// Both boxes have the same size and so the same inertia. The impulse acts in full, while the
// torque acts for one step of 1/60 s, which makes the first spin about 60 times the second. Asking
// for 20 times leaves a wide margin.
TEST_F(PhysicsTest, AnAngularImpulseSpinsAtOnceWhereATorqueBuildsUp) {
    world.SetGravity({0, 0});
    auto& kicked = MakeBody("Kicked", BodyType::Dynamic, {0, 0});
    kicked.AddBox(0.5, 0.5);
    auto& pushed = MakeBody("Pushed", BodyType::Dynamic, {5, 0});
    pushed.AddBox(0.5, 0.5);
    loop.RunFrame();
    kicked.ApplyAngularImpulse(10);
    pushed.ApplyTorque(10);
    // Exactly one step is taken directly. More steps under a lasting torque would bring the two
    // spins closer together and blur the comparison.
    world.Step(1.0 / 60);
    EXPECT_GT(kicked.AngularVelocity(), 20 * pushed.AngularVelocity());
    EXPECT_GT(pushed.AngularVelocity(), 0);
}

// The bob starts level with the pivot and 2 to its right, so its distance from (0, 5) must stay 2
// while gravity swings it down and inwards.
TEST_F(PhysicsTest, RevoluteJointKeepsThePendulumOnItsCircle) {
    PhysicsBody& pivot = MakeBody("Pivot", BodyType::Static, {0, 5});
    pivot.AddCircle(0.1);
    PhysicsBody& bob = MakeBody("Bob", BodyType::Dynamic, {2, 5});
    bob.AddCircle(0.25);
    Ref<PhysicsJoint> hinge = world.CreateRevoluteJoint(pivot, bob, {0, 5});
    ASSERT_TRUE(hinge);
    EXPECT_EQ(hinge->GetKind(), PhysicsJoint::Kind::Revolute);
    loop.RunFor(0.5);
    const Vector2 offset = bob.Position() - Vector2{0, 5};
    EXPECT_NEAR(offset.Length(), 2.0, 0.02);
    EXPECT_LT(bob.Position().y, 4.5) << "it swings down";
    EXPECT_LT(bob.Position().x, 2.0);
    EXPECT_NE(hinge->JointAngle(), 0.0);

    // No joint is destroyed by hand. Destroying one of the two bodies must take the joint along,
    // which empties the reference held here and brings the world's count to 0.
    Object::Destroy(bob.GetObject());
    loop.RunFrame();
    EXPECT_FALSE(hinge) << "a joint goes with its body";
    EXPECT_EQ(world.JointCount(), 0u);
}

TEST_F(PhysicsTest, DistanceJointHoldsTheLength) {
    PhysicsBody& anchor = MakeBody("Anchor", BodyType::Static, {0, 5});
    anchor.AddCircle(0.1);
    PhysicsBody& weight = MakeBody("Weight", BodyType::Dynamic, {0, 3});
    weight.AddBox(0.2, 0.2);
    // The two anchor points are given in world space, and the distance between (0, 5) and (0, 3)
    // becomes the joint's length of 2.
    Ref<PhysicsJoint> rope = world.CreateDistanceJoint(anchor, weight, {0, 5}, {0, 3});
    ASSERT_TRUE(rope);
    EXPECT_NEAR(rope->Length(), 2.0, 1e-5);
    loop.RunFor(1.0);
    EXPECT_NEAR(rope->CurrentLength(), 2.0, 0.01);
    EXPECT_NEAR(weight.Position().y, 3.0, 0.01);
    // Shortening the joint pulls the weight up against gravity to about y 4. That height matters
    // below: once released, it falls 1.25 in half a second, to about 2.75, which is under the 3.0
    // asked for.
    rope->SetLength(1.0);
    loop.RunFor(1.0);
    EXPECT_NEAR(rope->CurrentLength(), 1.0, 0.02);
    world.DestroyJoint(*rope);
    EXPECT_FALSE(rope);
    loop.RunFor(0.5);
    EXPECT_LT(weight.Position().y, 3.0) << "free again, it falls";
    // A joint needs two different bodies, and asking for one between a body and itself gives null.
    EXPECT_EQ(world.CreateDistanceJoint(weight, weight, {0, 0}, {1, 0}), nullptr);
}

// The platform covers 1 unit in 1 s at its set velocity and does not sink, since gravity leaves a
// kinematic body alone. The dynamic body holds its height for another reason, its gravity scale of
// 0.
TEST_F(PhysicsTest, KinematicBodiesFollowTheirVelocityOnly) {
    PhysicsBody& platform = MakeBody("Platform", BodyType::Kinematic, {0, 0});
    platform.AddBox(1, 0.1);
    platform.SetVelocity({1, 0});
    PhysicsBody& floating = MakeBody("Floating", BodyType::Dynamic, {0, 10});
    floating.AddCircle(0.5);
    floating.SetGravityScale(0);
    loop.RunFor(1.0);
    EXPECT_NEAR(platform.Position().x, 1.0, 0.05);
    EXPECT_NEAR(platform.Position().y, 0.0, 1e-6);
    EXPECT_NEAR(floating.Position().y, 10.0, 1e-6);
}

// The flag serves two checks: it is the result expected from AddPolygon, and it says whether the
// log must stay empty, as a refusal has to leave a message.
struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
    bool accepted;
};

using testsupport::PrintTo;

class PolygonShapes : public PhysicsTest, public ::testing::WithParamInterface<PolygonCase> {};

TEST_P(PolygonShapes, AcceptOnlyConvexPolygonsWithAnArea) {
    testing::LogCapture log;
    PhysicsBody& body = MakeBody("Piece", BodyType::Dynamic, {0, 0});
    EXPECT_EQ(body.AddPolygon(GetParam().points), GetParam().accepted);
    EXPECT_EQ(log.Texts().empty(), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_GT(body.Mass(), 0.0);
    }
}

// The clockwise square is accepted, so callers need not care about the direction of the points.
// The concave case is dented at (1, 0.5). The nine corners form a convex shape and are refused for
// their number alone. The names become part of the test names, so they must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, PolygonShapes,
    ::testing::Values(PolygonCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
                      PolygonCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
                      PolygonCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
                      PolygonCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
                      PolygonCase{"Concave", {{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}}, false},
                      PolygonCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
                      PolygonCase{"NineCorners",
                                  {{1, 0},
                                   {0.77, 0.64},
                                   {0.17, 0.98},
                                   {-0.5, 0.87},
                                   {-0.94, 0.34},
                                   {-0.94, -0.34},
                                   {-0.5, -0.87},
                                   {0.17, -0.98},
                                   {0.77, -0.64}},
                                  false},
                      PolygonCase{"NotANumber", {{0, 0}, {1, 0}, {0, std::nan("")}}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The object has no parent and no world of its own. The capture must exist before the component is
// added, because adding it is what writes the message.
TEST_F(PhysicsTest, BodyWithoutWorldSaysSo) {
    testing::LogCapture log;
    Object& loose = Object::Create("Loose");
    auto& body = loose.AddComponent<PhysicsBody>();
    EXPECT_FALSE(body.HasBody());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"PhysicsBody on Loose has no PhysicsWorld"});
    EXPECT_FALSE(body.AddCircle(-1));
}

// Two balls between two walls, bouncing without loss: an ignored pair meets once and then
// passes through, while both still bounce off the walls.
TEST_F(PhysicsTest, AnIgnoredPairPassesThroughEachOtherAndStillMeetsTheWalls) {
    // The second round is the control: the same setup without the ignored pair must show repeated
    // meetings and no crossing. Each round builds a world of its own, so nothing carries over from
    // the first.
    for (const bool ignore : {true, false}) {
        SCOPED_TRACE(ignore ? "ignored" : "colliding");
        Object& box = Object::Create("Box");
        auto& boxWorld = box.AddComponent<PhysicsWorld>();
        boxWorld.SetGravity({0, 0});
        ShapeOptions bouncy;
        bouncy.restitution = 1;
        bouncy.friction = 0;
        const auto make = [&](const char* name, BodyType type, Vector2 at) -> PhysicsBody& {
            Object& object = Object::Create(name, &box);
            object.GetTransform().SetLocalPosition({at.x, at.y, 0});
            return object.AddComponent<PhysicsBody>(type);
        };
        // The walls' inner faces are at -5.5 and 5.5, so a ball of radius 0.5 turns round with its
        // centre near 5. The 6.0 checked in every frame is the middle of a wall, which a ball
        // reaches only by breaking through.
        make("WallL", BodyType::Static, {-6, 0}).AddBox(0.5, 5, {}, 0, bouncy);
        make("WallR", BodyType::Static, {6, 0}).AddBox(0.5, 5, {}, 0, bouncy);
        PhysicsBody& left = make("Left", BodyType::Dynamic, {-2, 0});
        PhysicsBody& right = make("Right", BodyType::Dynamic, {2, 0});
        left.AddCircle(0.5, {}, bouncy);
        right.AddCircle(0.5, {}, bouncy);
        left.SetVelocity({4, 0});
        right.SetVelocity({-4, 0});
        int meetings = 0;
        int wallHits = 0;
        bool crossed = false;
        left.ContactBegan.Subscribe([&](const Contact& c) {
            if (c.other == &right) {
                ++meetings;
                // The pair is ignored from inside the handler of its own first contact. That is
                // why one meeting is expected and not none.
                if (ignore) {
                    boxWorld.IgnoreCollision(left, right);
                }
            } else {
                ++wallHits;
            }
        });
        for (int frame = 0; frame < 600; ++frame) {
            loop.RunFrame();
            // Once set, the flag stays set, since the balls turn back at the walls later. The
            // balls touch at a centre distance of 1, so a lead of 1.5 means that they have passed
            // each other completely.
            crossed = crossed || left.Position().x > right.Position().x + 1.5;
            ASSERT_LT(std::abs(left.Position().x), 6.0);
            ASSERT_LT(std::abs(right.Position().x), 6.0);
        }
        // The bodies are given in the opposite order to the call that ignored them, which shows
        // that the pair has no direction.
        EXPECT_EQ(boxWorld.CollisionIgnored(right, left), ignore);
        if (ignore) {
            EXPECT_EQ(meetings, 1);
            EXPECT_TRUE(crossed);
        } else {
            EXPECT_GE(meetings, 2);
            EXPECT_FALSE(crossed);
        }
        EXPECT_GE(wallHits, 2);
        // The round's world goes before its locals do, because the contact handler holds
        // references to the counters and the balls.
        Object::Destroy(box);
        loop.RunFrame();
    }
}

// Two calls are refused, one for a body that belongs to another world and one for a body paired
// with itself. Each leaves a log line, hence the count of 2.
TEST_F(PhysicsTest, IgnoreCollisionRefusesABodyOfAnotherWorld) {
    testing::LogCapture log;
    PhysicsBody& here = MakeBody("Here", BodyType::Dynamic, {0, 0});
    here.AddCircle(0.5);
    Object& other = Object::Create("Other");
    other.AddComponent<PhysicsWorld>();
    auto& there = Object::Create("There", &other).AddComponent<PhysicsBody>();
    there.AddCircle(0.5);
    world.IgnoreCollision(here, there);
    world.IgnoreCollision(here, here);
    EXPECT_FALSE(world.CollisionIgnored(here, there));
    EXPECT_EQ(log.Texts().size(), 2u);
}

}  // namespace
}  // namespace platform::device
