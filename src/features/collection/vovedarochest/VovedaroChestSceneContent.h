#pragma once
// The builders of the task chest's scenes (namespace features::collection::VovedaroChest): the
// main scene with its chest, task cards, upgrade panel, opening sequence and tutorials, the
// help popup and the no-jokers popup. VovedaroChestContent registers them by address.

namespace platform::engine {
class Scene;
}

namespace features::collection::VovedaroChest {

void BuildMainScene(platform::engine::Scene& scene);
void BuildFaqLayer(platform::engine::Scene& scene);
void BuildNoJokersPopup(platform::engine::Scene& scene);

}  // namespace features::collection::VovedaroChest
