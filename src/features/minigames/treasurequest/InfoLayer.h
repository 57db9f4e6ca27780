#pragma once
// TreasureQuest::InfoLayer: the dice board's help popup (namespace
// features::minigames::TreasureQuest). Play now closes it at once and opens the game scene when
// a fresh "/get" has answered (a failed one opens nothing).
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::minigames::TreasureQuest {

class InfoLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::Jukebox> jukebox;

    void OnTapPlayNow();

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
    void Start() override;
};

}  // namespace features::minigames::TreasureQuest
