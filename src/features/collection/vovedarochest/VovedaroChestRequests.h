#pragma once
// The task chest's four backend calls, below "treasurehunt/" (namespace
// features::collection::VovedaroChest). Each carries the session, is resent on a bad
// connection and shows no error; each answer is a ChestResponse, applied to the running
// feature as it is accepted, before any caller resumes:
//
//   "treasurehunt/tasks"           {}                     chest, prices, tutorial, offer
//   "treasurehunt/claimChest"      {"joker": bool}        the rewards
//   "treasurehunt/rerollTask"      {"taskId"[, "joker": true]}   chest
//   "treasurehunt/rewardIncrease"  {}                     the chest at the top-level "User"
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/collection/vovedarochest/ChestResponse.h"

namespace features::collection::VovedaroChest {

class TasksRequest : public core::network::GenericRequest<ChestResponse> {
public:
    static constexpr std::string_view Path = "treasurehunt/tasks";
    TasksRequest();

protected:
    void HandleResponse(ChestResponse& response) override;
};

class ClaimChestRequest : public core::network::GenericRequest<ChestResponse> {
public:
    static constexpr std::string_view Path = "treasurehunt/claimChest";
    explicit ClaimChestRequest(bool joker);

protected:
    void HandleResponse(ChestResponse& response) override;
};

class ReRollRequest : public core::network::GenericRequest<ChestResponse> {
public:
    static constexpr std::string_view Path = "treasurehunt/rerollTask";
    ReRollRequest(std::int32_t taskId, bool joker);

protected:
    void HandleResponse(ChestResponse& response) override;
};

class RewardIncreaseRequest : public core::network::GenericRequest<ChestResponse> {
public:
    static constexpr std::string_view Path = "treasurehunt/rewardIncrease";
    RewardIncreaseRequest();

protected:
    void HandleResponse(ChestResponse& response) override;
};

}  // namespace features::collection::VovedaroChest
