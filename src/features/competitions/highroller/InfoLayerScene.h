#pragma once
// InfoLayerScene: the popup "highroller/scenes/HighrollerInfo" (namespace
// features::competitions::Highroller): the active block for a high roller, the inactive one
// for everybody else, the points "<current> / <required>", the time left as its largest part,
// the required points as the placeholder "requiredPoints" of its texts and the progress on
// its bars.
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::competitions::Highroller {

class InfoLayerScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Object* activeView = nullptr;
    platform::engine::Object* inactiveView = nullptr;
    foundation::SkinableText* loyaltyPoints = nullptr;
    foundation::SkinableText* timeLeft = nullptr;
    std::vector<ui::LocalizedText*> requiredPoints;
    std::vector<ui::ProgressBar*> progressBars;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::Highroller
