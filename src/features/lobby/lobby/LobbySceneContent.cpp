#include "features/lobby/lobby/LobbySceneContent.h"

#include "content/BaseSceneFrame.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/lobby/DefaultLobbyScene.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"

namespace features::lobby {

void BuildLobbyScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Lobby");
    auto& controller = skeleton.root->AddComponent<DefaultLobbyScene>();
    content::BuildBaseSceneFrame(skeleton, controller, {0.1, 0.08, 0.2, 1});
}

void RegisterLobbySceneContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(std::string(LobbySceneAddress),
                                                     std::move(skinLabels), &BuildLobbyScene);
}

}  // namespace features::lobby
