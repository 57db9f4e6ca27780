#pragma once
// ChipsStream: fires the shared chips flight (foundation::Effects::ChipsStream) from one
// transform to another, when it starts with flyOnAwake and on every MakeItRain (namespace ui).
//
//   auto& rain = coinPile.AddComponent<ChipsStream>();   // set in the scene:
//   rain.end = &balanceIcon.GetTransform();
//   rain.amount = 0.5f;  rain.time = 2;                  // 50 chips over 2 seconds
//   rain.MakeItRain();
//
// Positions are the world positions of start (the component's own transform when none is set)
// and end at the moment of the call. Without an end nothing flies and an error names the
// object.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}

namespace ui {

class ChipsStream : public platform::engine::Component {
public:
    // --- Set in the scene
    bool flyOnAwake = false;
    platform::engine::Transform* start = nullptr;
    platform::engine::Transform* end = nullptr;
    // 0..1 of 100 chips.
    float amount = 0.5f;
    float time = 2;
    bool flyLinear = false;

    void MakeItRain();

protected:
    void Start() override;
};

}  // namespace ui
