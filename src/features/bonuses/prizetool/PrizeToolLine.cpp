/*
 * Polls the running claim popup and writes one player line when a scene object other than the last
 * reported one has its prize.
 */
#include "features/bonuses/prizetool/PrizeToolLine.h"

#include <vector>

#include "features/bonuses/prizetool/PrizeToolFeature.h"
#include "features/bonuses/prizetool/PrizeToolScene.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::bonuses::PrizeTool {

void PrizeToolLine::Update() {
    auto* scene = ui::player::RunningScene(Feature::SceneAddress);
    const auto shown =
        scene ? scene->FindComponents<PrizeToolScene>(true) : std::vector<PrizeToolScene*>{};
    // A scene whose prize is not set yet is not remembered in _last, so a later Update can still
    // report it.
    if (shown.empty() || !shown.front()->Prize() || shown.front() == _last.Get()) {
        return;
    }
    _last = shown.front();
    const auto& prize = *shown.front()->Prize();
    WriteLine("Prize: " + prize.Title + (prize.IsChips() ? " (chips)" : " (physical)"));
}

}  // namespace features::bonuses::PrizeTool
