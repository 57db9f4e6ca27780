#pragma once
// RectBody: gives its object a 2D body shaped as its rect (namespace platform::device), so that
// a collider matches a picture of the UI. The body is made when the component wakes and made
// again whenever the rect's world corners have moved since (a canvas placed or scaled after the
// object woke, a layer sliding away), checked every frame and every physics step. Put it on an
// object below a PhysicsWorld.
//
//   auto& picture = content::AddBox(layer, "Pack", 0, 0, 190, 270, colour);
//   picture.AddComponent<RectBody>(BodyType::Static);
//   sensor.AddComponent<RectBody>(BodyType::Static, ShapeOptions{.isSensor = true});
//
// The shape is the object's SpriteClip polygon when it has one, else its rect. Only a static
// body follows its rect: a body a cut made dynamic (or any moving body) places its object.
//
// Rules: main thread only.

#include <array>

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace platform::device {

class RectBody : public engine::Component {
public:
    explicit RectBody(BodyType type = BodyType::Static, ShapeOptions options = {})
        : _type(type), _options(options) {}

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Follow();

    BodyType _type;
    ShapeOptions _options;
    std::array<engine::Vector3, 4> _corners{};
};

}  // namespace platform::device
