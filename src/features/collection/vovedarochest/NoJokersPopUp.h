#pragma once
// NoJokersPopUp: the popup "fortunachest/Scenes/NoJokersPopup" shown when the red chest is asked
// for without a joker (namespace features::collection::VovedaroChest). Its close control opens
// the shop on its joker page and closes the popup.

#include "core/scenes/SceneController.h"

namespace features::collection::VovedaroChest {

class NoJokersPopUp : public core::scenes::SceneController {
public:
    void OnTapClose();

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::collection::VovedaroChest
