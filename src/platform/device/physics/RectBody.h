#pragma once
// RectBody: gives its object a 2D body shaped as its rect when it wakes (namespace
// platform::device), so that a collider matches a picture of the UI, whatever the canvas's
// scale by then. Put it on an object below a PhysicsWorld.
//
//   auto& picture = content::AddBox(layer, "Pack", 0, 0, 190, 270, colour);
//   picture.AddComponent<RectBody>(BodyType::Static);
//   sensor.AddComponent<RectBody>(BodyType::Static, ShapeOptions{.isSensor = true});
//
// The shape is the object's SpriteClip polygon when it has one, else its rect, taken from the
// object's world placement (position, turn and scale) at that moment.
//
// Rules: main thread only.

#include "platform/device/physics/PhysicsTypes.h"
#include "platform/engine/Component.h"

namespace platform::device {

class RectBody : public engine::Component {
public:
    explicit RectBody(BodyType type = BodyType::Static, ShapeOptions options = {})
        : _type(type), _options(options) {}

protected:
    void Awake() override;

private:
    BodyType _type;
    ShapeOptions _options;
};

}  // namespace platform::device
