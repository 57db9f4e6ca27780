#pragma once
// SpinCup::HelpScene: the overlay "<folder>/Scenes/Help" of either theme, the cup's rules as
// the skin writes them (namespace features::competitions::SpinCup); it loads nothing and closes
// with its close button.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::competitions::SpinCup {

class HelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::competitions::SpinCup
