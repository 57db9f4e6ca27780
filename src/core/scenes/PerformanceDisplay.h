#pragma once
// PerformanceDisplay: the frame time, frames per second and heap use in a small box at the top
// left of the screen, drawn by the immediate-mode GUI while the component is enabled
// (namespace core::scenes). The developer bar switches it on and off.
//
//   display.SetEnabled(true);
//   // "16.7 ms (60 fps)\nMem: 41/64 MB"
//
// The frame time is smoothed: each frame it moves a tenth of the way to the unscaled frame
// time. The box is a fifth of the screen wide and a twenty-fifth high, white text of a
// twenty-fifth of the screen height on black at 80 % opacity, inset by the font size.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::scenes {

class PerformanceDisplay : public platform::engine::Component {
public:
    static constexpr std::int64_t Megabyte = 1000000;

    double SmoothedDeltaTime() const { return _deltaTime; }
    // The box's two lines for a smoothed frame time and the heap figures in bytes.
    static std::string Text(double deltaTime, std::int64_t allocated, std::int64_t reserved);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGui() const;

    double _deltaTime = 0;
    platform::engine::Subscription _gui;
};

}  // namespace core::scenes
