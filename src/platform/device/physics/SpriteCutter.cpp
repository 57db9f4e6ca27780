#include "platform/device/physics/SpriteCutter.h"

#include <cmath>

#include "platform/device/physics/PhysicsBody.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteClip.h"
#include "platform/ui/VisualCopy.h"

namespace platform::device {

namespace {

using engine::Object;
using engine::Vector2;
using engine::Vector3;

double SpriteCutterCross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

std::vector<Vector2> OutlineOf(Object& object) {
    if (const auto* clip = object.GetComponent<ui::SpriteClip>(); clip && clip->IsClipping()) {
        return clip->Polygon();
    }
    const ui::Rect r = ui::EnsureRect(object).GetRect();
    return {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

// The outline (rect space) as points of a body placed at the object's world position and turn.
std::vector<Vector2> InBodySpace(const Object& object, const std::vector<Vector2>& outline) {
    const auto& transform = object.GetTransform();
    const Vector3 origin = transform.Position();
    const double turn = -transform.WorldRotationZ() * 3.14159265358979323846 / 180;
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    std::vector<Vector2> points;
    points.reserve(outline.size());
    for (const Vector2 p : outline) {
        const Vector3 world = transform.TransformPoint({p.x, p.y, 0});
        const double dx = world.x - origin.x;
        const double dy = world.y - origin.y;
        points.push_back({dx * c - dy * s, dx * s + dy * c});
    }
    return points;
}

}  // namespace

double SpriteCutter::Area(const std::vector<Vector2>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

std::optional<PolygonHalves> SpriteCutter::Split(const std::vector<Vector2>& polygon, Vector2 a,
                                                 Vector2 b) {
    if (polygon.size() < 3 || !((b - a).Length() > 0)) {
        return std::nullopt;
    }
    PolygonHalves halves;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 p = polygon[i];
        const Vector2 q = polygon[(i + 1) % polygon.size()];
        const double sp = SpriteCutterCross(a, b, p);
        const double sq = SpriteCutterCross(a, b, q);
        if (sp >= 0) {
            halves.left.push_back(p);
        }
        if (sp <= 0) {
            halves.right.push_back(p);
        }
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            const double t = sp / (sp - sq);
            const Vector2 at = p + (q - p) * t;
            halves.left.push_back(at);
            halves.right.push_back(at);
        }
    }
    if (halves.left.size() < 3 || halves.right.size() < 3 || Area(halves.left) <= 0 ||
        Area(halves.right) <= 0) {
        return std::nullopt;
    }
    return halves;
}

PhysicsBody& SpriteCutter::AddOutlineBody(Object& object, BodyType type, PhysicsWorld* world,
                                          const ShapeOptions& options) {
    auto& body = object.AddComponent<PhysicsBody>(type, world);
    body.AddPolygon(InBodySpace(object, OutlineOf(object)), options);
    return body;
}

PhysicsBody* SpriteCutter::LiveBody(const Object& object) {
    for (auto* body : object.GetComponents<PhysicsBody>()) {
        if (body->Enabled()) {
            return body;
        }
    }
    return nullptr;
}

Object* SpriteCutter::CutOffCopy(Vector2 from, Vector2 to, Object& target) {
    PhysicsBody* body = LiveBody(target);
    Object* parent = target.Parent();
    if (!target.GetComponent<ui::Image>() || !body || !parent) {
        return nullptr;
    }
    const auto& transform = target.GetTransform();
    const double z = transform.Position().z;
    const Vector3 a = transform.InverseTransformPoint({from.x, from.y, z});
    const Vector3 b = transform.InverseTransformPoint({to.x, to.y, z});
    const auto outline = OutlineOf(target);
    const auto halves = Split(outline, {a.x, a.y}, {b.x, b.y});
    if (!halves) {
        return nullptr;
    }
    const double whole = Area(outline);
    const double left = Area(halves->left);
    const double right = Area(halves->right);
    if (left < whole * kSliverShare || right < whole * kSliverShare ||
        halves->left.size() > kMaxPoints || halves->right.size() > kMaxPoints) {
        return nullptr;
    }
    const bool keepLeft = left >= right;
    const auto& kept = keepLeft ? halves->left : halves->right;
    const auto& cut = keepLeft ? halves->right : halves->left;

    const BodyType type = body->Type();
    PhysicsWorld* world = body->World();
    Object& copy = ui::CopyVisualTree(target, *parent);
    copy.SetSiblingIndex(target.SiblingIndex() + 1);
    copy.SetName(target.Name() + " piece");

    auto* clip = target.GetComponent<ui::SpriteClip>();
    (clip ? *clip : target.AddComponent<ui::SpriteClip>()).SetPolygon(kept);
    copy.AddComponent<ui::SpriteClip>().SetPolygon(cut);

    body->SetEnabled(false);
    engine::Component::Destroy(*body);
    AddOutlineBody(target, type, world);
    AddOutlineBody(copy, type, world);
    return &copy;
}

}  // namespace platform::device
