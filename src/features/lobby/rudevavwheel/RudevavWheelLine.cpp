/*
 * Writes a player line when a wheel has been set up and another when a collect was recorded.
 * Update polls the current overlay and the feature, and compares them with what it last wrote.
 */
#include "features/lobby/rudevavwheel/RudevavWheelLine.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelScene.h"

namespace features::lobby::RudevavWheel {

void RudevavWheelLine::Update() {
    using features::lobby::RudevavWheel::Feature;
    using features::lobby::RudevavWheel::RudevavWheelScene;
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        auto* wheel = dynamic_cast<RudevavWheelScene*>(scenes->CurrentOverlayScene());
        // A wheel is remembered only once it has data and a winning field, so one still waiting
        // for its set-up is looked at again on the next call.
        if (wheel && wheel != _lastWheel.Get() && wheel->Data() && wheel->WinningField() >= 0) {
            _lastWheel = wheel;
            const auto& data = *wheel->Data();
            WriteLine("Rudevav wheel: " + data.Type + " | won " + std::to_string(data.Amount) +
                      " | field " + std::to_string(wheel->WinningField()));
        }
    }
    if (const auto* feature = Feature::Instance();
        feature && feature->CollectCount() != _collects) {
        _collects = feature->CollectCount();
        WriteLine("Rudevav wheel collected: " + std::to_string(feature->LastCollectedAmount()));
    }
}

}  // namespace features::lobby::RudevavWheel
