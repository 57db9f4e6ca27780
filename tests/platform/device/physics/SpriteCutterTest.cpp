/*
 * Checks the cutting of pictures along a line, first as plain polygon geometry and then on objects
 * that have an image and a body made from their rect. A cut divides one picture in two: the larger
 * side stays on the original object, and the smaller comes back as a new object with its own clip
 * and body. World queries by point then show whether the bodies agree with the clipped shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/device/physics/RectBody.h"
#include "platform/device/physics/SpriteCutter.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteClip.h"

namespace platform::device {
namespace {

using engine::Object;
using engine::Vector2;

// Left means left of the direction from a to b. For the corner case the line is x + y = 3.5, which
// crosses the square at (1.5, 2) and (2, 1.5). The corner cut off is a triangle of 0.5 * 0.5 / 2 =
// 0.125, and the rest keeps five points. The third case lies on the same line but ends inside the
// square, and must give the same result.
TEST(SpriteCutterSplitTest, ConvexPolygonsSplitAlongTheLine) {
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Case {
        const char* name;
        Vector2 a;
        Vector2 b;
        bool cut;
        double leftArea;
        std::size_t leftPoints;
        std::size_t rightPoints;
    } cases[] = {
        {"through the middle", {-1, 1}, {3, 1}, true, 2, 4, 4},
        {"off a corner", {0.5, 3}, {3, 0.5}, true, 0.125, 3, 5},
        {"the line counts, not the segment", {1.5, 2}, {1.6, 1.9}, true, 0.125, 3, 5},
        {"along an edge", {0, 0}, {2, 0}, false, 0, 0, 0},
        {"beside it", {3, -1}, {3, 5}, false, 0, 0, 0},
        {"no length", {1, 1}, {1, 1}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto halves = SpriteCutter::Split(square, c.a, c.b);
        ASSERT_EQ(halves.has_value(), c.cut) << c.name;
        if (!halves) {
            continue;
        }
        EXPECT_NEAR(SpriteCutter::Area(halves->left), c.leftArea, 1e-9) << c.name;
        // The square's area is 4, so the two sides together must give 4 again, with nothing lost
        // or counted twice.
        EXPECT_NEAR(SpriteCutter::Area(halves->left) + SpriteCutter::Area(halves->right), 4, 1e-9)
            << c.name;
        EXPECT_EQ(halves->left.size(), c.leftPoints) << c.name;
        EXPECT_EQ(halves->right.size(), c.rightPoints) << c.name;
    }
}

class SpriteCutterTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    Object& layer = Object::Create("Layer");
    PhysicsWorld& world = layer.AddComponent<PhysicsWorld>();

    // A 2 x 2 picture at (x, 0) with a static body of its rect.
    Object& Picture(double x, bool image = true) {
        // The body component comes last, when the size, place and image that belong to the picture
        // are already set.
        Object& object = Object::Create("Picture", &layer);
        auto& rect = ui::EnsureRect(object);
        rect.SetSizeDelta({2, 2});
        object.GetTransform().SetLocalPosition({x, 0, 0});
        if (image) {
            object.AddComponent<ui::Image>();
        }
        object.AddComponent<RectBody>();
        return object;
    }
    // The destructor's body runs before the members are destroyed, so the layer and its world go
    // while the loop and the clock still exist.
    ~SpriteCutterTest() override { Object::DestroyImmediate(layer); }
};

TEST_F(SpriteCutterTest, TheLargerSideStaysAndTheOtherComesBackWithABody) {
    Object& picture = Picture(5);
    // With automatic steps off and no frame run, the queries below can succeed only if the cut
    // itself brings both bodies up to date.
    world.SetAutoStep(false);
    Object* piece = SpriteCutter::CutOffCopy({4.5, 2}, {7, -0.5}, picture);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), &layer);
    EXPECT_EQ(piece->SiblingIndex(), picture.SiblingIndex() + 1);
    ASSERT_NE(piece->GetComponent<ui::Image>(), nullptr) << "the picture is copied";
    const auto* kept = picture.GetComponent<ui::SpriteClip>();
    const auto* cut = piece->GetComponent<ui::SpriteClip>();
    ASSERT_TRUE(kept && cut);
    // Rect space: the picture's centre at (0, 0), the corner cut off is its upper right.
    struct Probe {
        Vector2 local;
        bool inKept;
    } probes[] = {{{0, 0}, true}, {{-0.9, 0.9}, true}, {{0.9, 0.9}, false}, {{0.9, -0.9}, true}};
    for (const auto& p : probes) {
        EXPECT_EQ(kept->Contains(p.local), p.inKept) << p.local.x << "," << p.local.y;
        EXPECT_EQ(cut->Contains(p.local), !p.inKept) << p.local.x << "," << p.local.y;
    }
    // The bodies follow the sides: the world point of the cut corner is the piece's only.
    const auto over = world.OverlapPoint({5.9, 0.9});
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(&over[0]->GetObject(), piece);
    const auto centre = world.OverlapPoint({5, 0});
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(&centre[0]->GetObject(), &picture);
    EXPECT_EQ(SpriteCutter::LiveBody(*piece)->Type(), BodyType::Static) << "the original's type";
}

// The sliver would be 2 wide and 0.005 high, an area of 0.01 out of 4. A refused cut must also
// leave the original untouched, which is why no clip may appear on it.
TEST_F(SpriteCutterTest, ACutThatMissesOrLeavesASliverOrNoPictureMakesNoPiece) {
    struct Case {
        const char* name;
        bool image;
        Vector2 a;
        Vector2 b;
    } cases[] = {
        {"beside the picture", true, {7, -3}, {7, 3}},
        {"a sliver off the edge", true, {-2, 0.995}, {2, 0.995}},
        {"no picture", false, {-2, 0}, {2, 0}},
    };
    for (const auto& c : cases) {
        Object& picture = Picture(0, c.image);
        EXPECT_EQ(SpriteCutter::CutOffCopy(c.a, c.b, picture), nullptr) << c.name;
        EXPECT_EQ(picture.GetComponent<ui::SpriteClip>(), nullptr) << c.name;
        Object::DestroyImmediate(picture);
    }
}

TEST_F(SpriteCutterTest, RepeatedCutsStayWithinEightPoints) {
    Object& picture = Picture(0);
    int pieces = 0;
    // Corners off, again and again, each time a little further in.
    for (int i = 0; i < 12; ++i) {
        // The cutting line stays 0.8 from the centre and turns by 0.7 radians a time, so twelve
        // cuts go more than once round the picture. Later ones may find little left to remove, so
        // the test asks for at least four pieces. Unlimited, the corners could add up past what a
        // body accepts as one polygon.
        const double angle = i * 0.7;
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        const Vector2 at{normal.x * 0.8, normal.y * 0.8};
        const Vector2 along{-normal.y, normal.x};
        // Reaching 3 to either side takes the line right across the picture, whose corners are
        // about 1.41 from the centre.
        if (SpriteCutter::CutOffCopy(at - along * 3, at + along * 3, picture)) {
            ++pieces;
        }
        const auto* clip = picture.GetComponent<ui::SpriteClip>();
        ASSERT_NE(clip, nullptr);
        EXPECT_LE(clip->Polygon().size(), SpriteCutter::kMaxPoints);
    }
    EXPECT_GE(pieces, 4);
}

TEST_F(SpriteCutterTest, AStaticRectBodyFollowsItsRectAndAMovingOneLeadsIt) {
    Object& picture = Picture(0);
    ASSERT_EQ(world.OverlapPoint({0, 0}).size(), 1u);
    picture.GetTransform().SetLocalPosition({10, 0, 0});
    loop.RunFrame();
    EXPECT_TRUE(world.OverlapPoint({0, 0}).empty()) << "the old place is free";
    ASSERT_EQ(world.OverlapPoint({10, 0}).size(), 1u);
    // The live body is fetched after the move, since a static body may be replaced when its rect
    // changes. Once it is dynamic, the same pointer has to remain valid across a frame.
    PhysicsBody* moving = SpriteCutter::LiveBody(picture);
    moving->SetType(BodyType::Dynamic);
    loop.RunFrame();
    EXPECT_EQ(SpriteCutter::LiveBody(picture), moving) << "a falling body is not made again";
}

}  // namespace
}  // namespace platform::device
