/*
 * Writes a line describing the open roadmap, and writes it again only when its text changes. Each
 * update looks up the overlay, its list and the controller's milestones, and goes on only when all
 * are there and the list is built.
 */
#include "features/progression/levelroadmap/LevelRoadmapLine.h"

#include "core/scenes/ScenesManager.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapScene.h"
#include "features/progression/levelroadmap/RoadmapList.h"

namespace features::progression::LevelRoadmap {

std::string LevelRoadmapLine::Text(std::int32_t from, std::int32_t to,
                                   const MilestoneMap& milestones) {
    // From 12 to 15 with level 5 collected and 20 open gives "Roadmap: 12 → 15 | milestones 5
    // collected, 20".
    std::string text =
        "Roadmap: " + std::to_string(from) + " \u2192 " + std::to_string(to) + " | milestones ";
    bool first = true;
    for (const auto& [level, milestone] : milestones) {
        text += (first ? "" : ", ") + std::to_string(level);
        // Reads the first item unchecked, so each milestone in the map must hold at least one.
        if (milestone.Items.front().Collected) {
            text += " collected";
        }
        first = false;
    }
    return text;
}

void LevelRoadmapLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* scene =
        scenes ? dynamic_cast<const LevelRoadmapScene*>(scenes->CurrentOverlayScene()) : nullptr;
    const auto* feature = Feature::Instance();
    const auto* controller = feature ? feature->DataController() : nullptr;
    if (!scene || !scene->list || !scene->list->IsBuilt() || !controller ||
        !controller->Milestones()) {
        // Forgetting the last text lets a reopened roadmap write its line again even when nothing
        // in it has changed.
        _last.Clear();
        return;
    }
    const auto text =
        Text(scene->list->LastLevelShown(), scene->list->UserLevel(), *controller->Milestones());
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::progression::LevelRoadmap
