#pragma once
// The dice board's compiled-in content: the game scene, its six popups and its four teasers.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine

namespace features::minigames::TreasureQuest {

void RegisterTreasureQuestContent(std::vector<std::string> skinLabels);

// Shared by the builders of the game scene and of the popups.
namespace contentparts {
// An object "Jukebox" under parent with one clip per track name and the jukebox.
platform::engine::Object& AddSounds(platform::engine::Object& parent,
                                    const std::vector<std::string>& tracks);
}  // namespace contentparts

void BuildGameScene(platform::engine::Scene& scene);

}  // namespace features::minigames::TreasureQuest
