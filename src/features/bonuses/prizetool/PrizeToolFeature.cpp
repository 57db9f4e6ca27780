/*
 * Starts a prize check when the feature initialises and again on a push, and opens the claim popup
 * once OpenRequest hands a prize back to OpenMainScene.
 */
#include "features/bonuses/prizetool/PrizeToolFeature.h"

#include <memory>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/prizetool/PrizeToolRequests.h"
#include "foundation/SceneParameter.h"

namespace features::bonuses::PrizeTool {

platform::engine::Task<void> Feature::InitializeAsync() {
    // The listener holds a Ref and asks it at push time, so a push that finds the feature gone
    // does nothing.
    const platform::engine::Ref<Feature> self(this);
    ListenToPush(std::string(PushKey), [self](const foundation::json::Value&) {
        if (auto* feature = self.Get()) {
            feature->CheckForOpenPrize();
        }
    });
    CheckForOpenPrize();
    co_return;
}

void Feature::CheckForOpenPrize() {
    std::make_shared<OpenRequest>()->Request();
}

void Feature::OpenMainScene(const OpenPrize& prize) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(SceneAddress),
                               foundation::SceneParameter(std::string(PrizeParameter), prize));
    }
}

}  // namespace features::bonuses::PrizeTool
