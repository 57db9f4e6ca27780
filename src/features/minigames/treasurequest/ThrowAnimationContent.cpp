#include "features/minigames/treasurequest/ThrowAnimationContent.h"

namespace features::minigames::TreasureQuest {

void BuildThrowSteps(platform::engine::Object&) {}

}  // namespace features::minigames::TreasureQuest
