/*
 * Fills the level lock popup: minLevel is turned into text once and given to both widgets, and a
 * widget that is not set is skipped.
 */
#include "features/lobby/locks/SlotLevelLockedScene.h"

#include <string>

#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

void SlotLevelLockedScene::ShowLock(int minLevel) {
    const std::string level = std::to_string(minLevel);
    if (lockLevel) {
        lockLevel->SetText(level);
    }
    if (levelNeeded) {
        levelNeeded->SetReplacements("levelnumber", level, "", "");
    }
}

}  // namespace features::lobby
