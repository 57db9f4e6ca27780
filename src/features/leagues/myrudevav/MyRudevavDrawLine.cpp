/*
 * Polls the running wheel scene and writes its draw line whenever the wheel's line count differs
 * from the last one seen.
 */
#include "features/leagues/myrudevav/MyRudevavDrawLine.h"

#include <string>

#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/WheelScene.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::leagues::MyRudevav {

void MyRudevavDrawLine::Update() {
    auto* scene = ui::player::RunningScene(Feature::WheelAddress);
    const auto wheels = scene ? scene->FindComponents<WheelScene>() : std::vector<WheelScene*>();
    if (wheels.empty()) {
        // Without a wheel the count starts over, so the next one is compared with 0.
        _written = 0;
        return;
    }
    const auto* wheel = wheels.front();
    if (wheel->DrawLineCount() == _written) {
        return;
    }
    // If several lines arrived between two updates, only the latest is written.
    _written = wheel->DrawLineCount();
    WriteLine("My rudevav draw: " + wheel->DrawLine());
}

}  // namespace features::leagues::MyRudevav
