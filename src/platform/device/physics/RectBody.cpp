#include "platform/device/physics/RectBody.h"

#include <cmath>

#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/SpriteCutter.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform::device {

namespace {

bool Moved(const std::array<engine::Vector3, 4>& a, const std::array<engine::Vector3, 4>& b) {
    constexpr double kTolerance = 1e-6;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x - b[i].x) > kTolerance || std::abs(a[i].y - b[i].y) > kTolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RectBody::Awake() {
    _corners = ui::EnsureRect(GetObject()).GetWorldCorners();
    SpriteCutter::AddOutlineBody(GetObject(), _type, nullptr, _options);
}

void RectBody::FixedUpdate() {
    Follow();
}

void RectBody::LateUpdate() {
    Follow();
}

void RectBody::Follow() {
    const auto corners = ui::EnsureRect(GetObject()).GetWorldCorners();
    if (!Moved(corners, _corners)) {
        return;
    }
    _corners = corners;
    auto* live = SpriteCutter::LiveBody(GetObject());
    if (live && live->Type() != BodyType::Static) {
        return;  // a moving body places its object, not the other way round
    }
    if (live) {
        live->SetEnabled(false);
        engine::Component::Destroy(*live);
    }
    SpriteCutter::AddOutlineBody(GetObject(), BodyType::Static, nullptr, _options);
}

}  // namespace platform::device
