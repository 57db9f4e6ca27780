#pragma once
// MapiInfo: the marker that remembers, across reloads, whether the fallback API host is in use.
//
// Config::Initialize makes a copy from its template at every start and after every reload.
// The first copy becomes the one marker: it is renamed "MapiInfo" and moved to the scene
// that survives unloads. Any later copy finds the marker already there and removes itself
// at once, so the flag set before a reload stays in force until the process ends.
//
//   MapiInfo* marker = MapiInfo::Instance();
//   if (marker) marker->SetUseFallback(true);
//
// Rules: main thread only. Instance() reads null before the first marker wakes and after the
// loop that holds it is gone.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core::Configuration {

class MapiInfo : public platform::engine::Component {
public:
    static constexpr const char* kObjectName = "MapiInfo";

    static MapiInfo* Instance() { return _instance.Get(); }

    bool UseFallback() const { return useFallback; }
    void SetUseFallback(bool value) { useFallback = value; }

    bool useFallback = false;

protected:
    void Awake() override;

private:
    static inline platform::engine::Ref<MapiInfo> _instance;
};

}  // namespace core::Configuration
