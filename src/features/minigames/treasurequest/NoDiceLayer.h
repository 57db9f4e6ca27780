#pragma once
// TreasureQuest::NoDiceLayer: the out-of-throws popup (namespace
// features::minigames::TreasureQuest); its button opens the buy-throw popup and closes it.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::minigames::TreasureQuest {

class NoDiceLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::Jukebox> jukebox;

    void GoToShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::minigames::TreasureQuest
