#include "features/lobby/play/PlaySceneContent.h"

#include "content/BaseSceneFrame.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/play/DefaultPlayScene.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"

namespace features::lobby {

namespace {

void BuildPlayFrame(platform::engine::Scene& scene, std::string rootName,
                    platform::engine::Color backdrop) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, std::move(rootName));
    auto& controller = skeleton.root->AddComponent<DefaultPlayScene>();
    content::BuildBaseSceneFrame(skeleton, controller, backdrop);
}

}  // namespace

void BuildPlayScene(platform::engine::Scene& scene) {
    BuildPlayFrame(scene, "Play", {0, 0, 0, 1});
}

void BuildHighrollerPlayScene(platform::engine::Scene& scene) {
    BuildPlayFrame(scene, "HighrollerPlay", {0.05, 0, 0.1, 1});
}

void RegisterPlaySceneContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(PlaySceneAddress), skinLabels, &BuildPlayScene);
    BuiltInContent::RegisterScene(std::string(HighrollerPlaySceneAddress), std::move(skinLabels),
                                  &BuildHighrollerPlayScene);
}

}  // namespace features::lobby
