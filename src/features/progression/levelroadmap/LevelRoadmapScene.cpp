/*
 * Asks for the road when the scene opens and decides whether closing must wait for a fresh answer.
 * The wait is a subscription held in a member, dropped when the answer arrives or the scene is
 * destroyed.
 */
#include "features/progression/levelroadmap/LevelRoadmapScene.h"

#include "core/data/DataManager.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::progression::LevelRoadmap {

namespace {

LevelRoadmapDataController* Controller() {
    auto* feature = Feature::Instance();
    return feature ? feature->DataController() : nullptr;
}

}  // namespace

void LevelRoadmapScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* controller = Controller()) {
        controller->RequestGet();
    }
}

void LevelRoadmapScene::OnTapClose() {
    foundation::Log::Print("[LevelRoadmapScene] OnTapClose", LogChannelName);
    auto* controller = Controller();
    const auto* data = core::data::DataManager::Running();
    // Without player data the level counts as 0, so with a last milestone of 50 the scene closes
    // at once; at level 50 or above it waits.
    const int level = data ? data->User().Level() : 0;
    if (!controller || level < controller->LastMilestoneLevel()) {
        CloseScene();
        return;
    }
    const platform::engine::Ref<LevelRoadmapScene> self(*this);
    _closeGet = controller->GetDataReceived.SubscribeScoped([self] {
        if (auto* scene = self.Get()) {
            scene->OnCloseGet();
        }
    });
    controller->RequestGet();
}

void LevelRoadmapScene::OnCloseGet() {
    // Dropped first, so that a later answer cannot close the scene a second time.
    _closeGet.Reset();
    CloseScene();
}

void LevelRoadmapScene::OnDestroy() {
    _closeGet.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::progression::LevelRoadmap
