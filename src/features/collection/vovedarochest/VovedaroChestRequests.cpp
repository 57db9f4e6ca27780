/*
 * Sends the chest's backend calls and hands each accepted answer to the running feature. The
 * handlers store the data before the waiting coroutine resumes, so callers read the feature and
 * not the response. With no feature running, the answer is not stored.
 */
#include "features/collection/vovedarochest/VovedaroChestRequests.h"

#include <string>

#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::collection::VovedaroChest {

TasksRequest::TasksRequest() : GenericRequest(std::string(Path), true, true, false) {}

void TasksRequest::HandleResponse(ChestResponse& response) {
    if (auto* feature = Feature::Instance()) {
        feature->ApplyTasks(response);
    }
}

ClaimChestRequest::ClaimChestRequest(bool joker)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("joker", foundation::json::Value(joker));
}

void ClaimChestRequest::HandleResponse(ChestResponse& response) {
    auto* feature = Feature::Instance();
    // Without the TreasureHunt block the rewards of the previous claim stay in the feature.
    if (feature && response.TreasureHunt) {
        feature->SetRewards(response.TreasureHunt->Rewards);
    }
}

ReRollRequest::ReRollRequest(std::int32_t taskId, bool joker)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("taskId", foundation::json::Value(taskId));
    // The "joker" field is left out when false, unlike in the claim, which sends it either way.
    if (joker) {
        AddField("joker", foundation::json::Value(true));
    }
}

void ReRollRequest::HandleResponse(ChestResponse& response) {
    if (auto* feature = Feature::Instance()) {
        feature->SetChestIfPresent(response.TreasureHuntChest(), Path);
    }
}

RewardIncreaseRequest::RewardIncreaseRequest()
    : GenericRequest(std::string(Path), true, true, false) {}

void RewardIncreaseRequest::HandleResponse(ChestResponse& response) {
    if (auto* feature = Feature::Instance()) {
        // This answer carries its chest at the top level, so TreasureHuntChest() would be the
        // wrong place to look.
        feature->SetChestIfPresent(response.TopLevelChest(), Path);
    }
}

}  // namespace features::collection::VovedaroChest
