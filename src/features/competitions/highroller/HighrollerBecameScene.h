#pragma once
// HighrollerBecameScene: the popup "highroller/scenes/HighrollerBecame" that celebrates the
// new status (namespace features::competitions::Highroller). Its button reloads the whole app
// ("Became Highroller") so that every part picks the status up; the feature has stopped the
// scene queue until then.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::competitions::Highroller {

class HighrollerBecameScene : public core::scenes::SceneController {
public:
    // Bound to the button in the scene.
    void ReloadApp();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::Highroller
