#pragma once
// VovedaroChestFAQ: the task chest's help popup "fortunachest/Scenes/FortunaFAQLayer"
// (namespace features::collection::VovedaroChest), a list of FaqElement entries that open and
// close by a tap. Nothing to initialise.

#include "core/scenes/SceneController.h"
#include "ui/DefaultButton.h"

namespace features::collection::VovedaroChest {

class VovedaroChestFAQ : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

// One entry of the help list: a tap toggles its size fitter's extra height and marks the
// layout for rebuilding.
class FaqElement : public ui::DefaultButton {
protected:
    void ActualClick() override;
};

}  // namespace features::collection::VovedaroChest
