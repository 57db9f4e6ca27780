#pragma once
// SpriteCutter: splits an object drawn by an image, with its 2D body, along a line
// (namespace platform::device). The object keeps the larger side; the other side comes back as
// a new object beside it: a look-alike of the picture (platform::ui::CopyVisualTree) with its
// own body of the original's type, so the caller may make it dynamic and throw it.
//
//   if (Object* piece = SpriteCutter::CutOffCopy(start, end, pack)) {
//       auto* body = piece->GetComponent<PhysicsBody>();
//       body->SetType(BodyType::Dynamic);
//       body->ApplyImpulse({0, 10});
//   }
//
// The picture's outline is its SpriteClip polygon, or its rect when it has none; both sides get
// a SpriteClip of their part, so each is drawn clipped to it. The body's shapes are replaced by
// the side's outline (a convex polygon), so other shapes of the body do not survive a cut.
// Nothing is cut (nullptr) when the object has no image or body, the line (through both world
// points) misses the outline, one side would be a sliver (under 0.5 % of the area), or a side
// would need more than 8 points.
//
// Rules: main thread only. The replaced body of the kept side leaves the simulation at once and
// is destroyed at the end of the frame.

#include <optional>
#include <vector>

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}

namespace platform::device {

class PhysicsBody;
class PhysicsWorld;

// The two sides of a convex polygon cut by the line through a and b: first the side to the
// left of a -> b, then the right one; nullopt when the line does not pass through the inside.
struct PolygonHalves {
    std::vector<engine::Vector2> left;
    std::vector<engine::Vector2> right;
};

class SpriteCutter {
public:
    static constexpr std::size_t kMaxPoints = 8;
    static constexpr double kSliverShare = 0.005;

    static engine::Object* CutOffCopy(engine::Vector2 from, engine::Vector2 to,
                                      engine::Object& target);

    static std::optional<PolygonHalves> Split(const std::vector<engine::Vector2>& polygon,
                                              engine::Vector2 a, engine::Vector2 b);
    static double Area(const std::vector<engine::Vector2>& polygon);
    // A body of that type for the object, shaped as its picture's outline (its SpriteClip
    // polygon, else its rect) where the object lies now; world: as PhysicsBody takes it.
    static PhysicsBody& AddOutlineBody(engine::Object& object, BodyType type, PhysicsWorld* world,
                                       const ShapeOptions& options = {});
    // The body of the object that takes part in the simulation (a replaced one does not).
    static PhysicsBody* LiveBody(const engine::Object& object);
};

}  // namespace platform::device
