#pragma once
// The steps of the dice board's throw animation, as children of the game scene's animation
// container in their playing order: the dice fall into the cup, the cup shakes, the dice are
// thrown, the result flies the two dice to their places.

namespace platform::engine {
class Object;
}

namespace features::minigames::TreasureQuest {

void BuildThrowSteps(platform::engine::Object& container);

}  // namespace features::minigames::TreasureQuest
