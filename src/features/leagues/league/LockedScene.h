#pragma once
// LockedScene: the popup "league/scenes/LeagueLocked" shown instead of the league while the
// player's level is below the league's (namespace features::leagues::League): the headline
// names the level ("level"), the second line the 200 players of a division ("amount").
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::leagues::League {

class LockedScene : public core::scenes::SceneController {
public:
    static constexpr int DivisionPlayers = 200;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> headline;
    platform::engine::Ref<ui::LocalizedText> secondLine;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::leagues::League
