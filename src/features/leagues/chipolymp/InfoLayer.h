#pragma once
// InfoLayer: the overlay "chipolymp/scenes/info_layer" that explains the ladder (namespace
// features::leagues::ChipOlymp); its play button closes it, bringing back the previous
// overlay, and shows the ladder overlay "chipolymp/Scenes/ChipOlymp".
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::leagues::ChipOlymp {

class InfoLayer : public core::scenes::SceneController {
public:
    void PlayButtonClicked();

protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::leagues::ChipOlymp
