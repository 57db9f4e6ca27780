/*
 * Keeps the first component to wake as the lasting instance; a later one destroys its own object
 * before touching anything.
 */
#include "core/config/MapiInfo.h"

#include "platform/engine/Object.h"

namespace core::Configuration {

void MapiInfo::Awake() {
    if (auto* existing = _instance.Get(); existing && existing != this) {
        platform::engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;
    GetObject().SetName(kObjectName);
    GetObject().DontDestroyOnLoad();
}

}  // namespace core::Configuration
