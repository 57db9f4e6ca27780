#include "platform/device/physics/RectBody.h"

#include "platform/device/physics/SpriteCutter.h"

namespace platform::device {

void RectBody::Awake() {
    SpriteCutter::AddOutlineBody(GetObject(), _type, nullptr, _options);
}

}  // namespace platform::device
