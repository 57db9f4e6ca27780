/*
 * Sends the roadmap's two requests, keeps what their answers carry and tells listeners about it.
 * An answer reaches OnSuccessGet or OnSuccessCollect, which store the data before raising their
 * event, so a listener already reads the new state. The milestone queries work on the map built
 * from a get answer.
 */
#include "features/progression/levelroadmap/LevelRoadmapDataController.h"

#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"
#include "features/progression/levelroadmap/LevelRoadmapRequests.h"
#include "foundation/Log.h"

namespace features::progression::LevelRoadmap {

namespace {

using foundation::Log;

// Gives 0 without a running data manager, so IsMilestoneLevel is then false unless the map holds
// level 0.
int PlayerLevel() {
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

}  // namespace

void LevelRoadmapDataController::RequestGet() {
    // The answer may come after the controller is gone; the reference then yields null and the
    // answer is dropped.
    const auto self = _weak.GetRef();
    std::make_shared<GetRequest>()->Request([self](const std::shared_ptr<GetResponse>& answer) {
        if (auto* controller = self.Get(); controller && answer) {
            controller->OnSuccessGet(*answer);
        }
    });
}

void LevelRoadmapDataController::RequestCollect(std::int32_t milestoneLevel) {
    const auto self = _weak.GetRef();
    std::make_shared<CollectRequest>(milestoneLevel)
        ->Request([self](const std::shared_ptr<CollectResponse>& answer) {
            if (auto* controller = self.Get(); controller && answer) {
                controller->OnSuccessCollect(*answer);
            }
        });
}

void LevelRoadmapDataController::OnSuccessGet(const GetResponse& answer) {
    // An answer without data still counts as arrived: it stores a default record with
    // CountMilestones 0, which makes IsRoadmapActive false.
    _getData = answer.Data.value_or(GetData{});
    if (_getData->Milestones) {
        auto built = BuildMilestoneMap(*_getData->Milestones);
        for (const auto level : built.empty) {
            Log::Warning("Milestone of level " + std::to_string(level) + " has no items, skipped",
                         LogChannelName);
        }
        _milestones = std::move(built.map);
    }
    // Raised for an answer without milestones too, when the map is still the earlier one or
    // absent.
    GetDataReceived.Raise();
}

void LevelRoadmapDataController::OnSuccessCollect(const CollectResponse& answer) {
    _collectData = answer.Data.value_or(CollectData{});
    // The record is already replaced at this point, but without a milestone there is no level to
    // report, so no event is raised.
    if (_collectData->Milestones.empty()) {
        return;
    }
    // Reports the first milestone's level only, even if the answer lists several.
    CollectDataReceived.Raise(_collectData->Milestones.front().Level);
}

bool LevelRoadmapDataController::IsMilestoneLevel() const {
    if (!_milestones) {
        Log::Warning("IsMilestoneLevel - Milestones is null!", LogChannelName);
        return false;
    }
    return _milestones->contains(PlayerLevel());
}

std::int32_t LevelRoadmapDataController::LastMilestoneLevel() const {
    if (!_milestones) {
        Log::Warning("LastMilestoneLevel - Milestones is null!", LogChannelName);
        return 0;
    }
    // The map is ordered by level, so its last key is the highest one, whatever order the
    // milestones came in.
    return _milestones->empty() ? 0 : _milestones->rbegin()->first;
}

}  // namespace features::progression::LevelRoadmap
