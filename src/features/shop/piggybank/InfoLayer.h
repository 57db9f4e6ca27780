#pragma once
// Piggybank::InfoLayer: the controller of "piggybank/Scenes/InfoLayer" (namespace
// features::shop::Piggybank); its content has no behaviour of its own.

#include "core/scenes/SceneController.h"

namespace features::shop::Piggybank {

class InfoLayer : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::shop::Piggybank
