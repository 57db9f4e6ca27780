#pragma once
// SlotLevelLockedScene: the popup "lobby/scenes/LevelLocked" that explains a level lock
// (namespace features::lobby): lockLevel shows minLevel and levelNeeded gets the replacement
// "levelnumber" = minLevel (see LockedGameScene for the parameters).
//
// Rules: main thread only.

#include "features/lobby/locks/LockedGameScene.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::lobby {

class SlotLevelLockedScene : public LockedGameScene {
public:
    // --- Set in the scene
    foundation::SkinableText* lockLevel = nullptr;
    ui::LocalizedText* levelNeeded = nullptr;

protected:
    void ShowLock(int minLevel) override;
};

}  // namespace features::lobby
