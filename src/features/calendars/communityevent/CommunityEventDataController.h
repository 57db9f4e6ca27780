#pragma once
// CommunityEventDataController: the community event's last answer and its three calls
// (namespace features::calendars::CommunityEvent). The event makes a new one on every
// activation; the views read the one that existed when they started.
//
//   auto& controller = event->DataController();
//   controller.RequestGet();                      // GetDataReceived, maybe the collect popup
//   controller.RequestParticipate(20);            // ParticipateDataReceived
//   auto [reward, milestone, stage] = controller.GetCollectableReward();
//
// State: GetData is replaced whole by every get or participate answer; a collect answer
// replaces only UserRewards. A failed get or participate raises nothing; a failed collect
// raises CollectDataReceived like a success. The socket writes MilestoneProgress (SetProgress)
// and PaidIn (ResetPaidIn) between answers. Reads through EventData give 0 or none without it.
//
// Rules: main thread only. Answers that arrive after the controller is gone do nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "features/calendars/communityevent/CommunityEventData.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"
#include "ui/Avatar.h"

namespace features::calendars::CommunityEvent {

class CommunityEventDataController {
public:
    static constexpr std::string_view Collectable = "collectable";
    static constexpr std::string_view Collected = "collected";
    static constexpr std::string_view Missed = "missed";

    struct CollectableReward {
        std::optional<core::data::SerializedReward> reward;
        std::int32_t milestone = 0;
        std::int32_t stage = 0;
    };

    // --- Calls
    void RequestGet();
    void RequestParticipate(std::int32_t payIn);
    void RequestCollect(std::int32_t milestone);

    // --- The answers (what RequestGet and the others apply)
    void ApplyGet(GetData data);
    void ApplyParticipate(GetData data);
    void ApplyCollect(std::optional<std::vector<UserReward>> rewards);

    // --- Reads
    const std::optional<CommunityEvent::GetData>& GetData() const { return _data; }
    bool IsCommunityEventActive() const { return _data.has_value(); }
    bool HasCollectableReward() const;
    // The last "collectable" entry of UserRewards; (none, 0, 0) without one.
    CollectableReward GetCollectableReward() const;
    // The last entry's status for the milestone; "missed" without one.
    std::string GetUserRewardsStatusByMilestone(std::int32_t milestone) const;
    const MilestoneData* GetMilestoneByMilestoneId(std::int32_t milestone) const;
    const RewardStage* GetRewardStage(std::int32_t milestone, std::int32_t stage) const;
    const RewardStage* GetCurrentRewardStage() const;
    // PaidIn of the User record when it belongs to the active milestone, else 0.
    std::int32_t GetPaidIn() const;
    std::string GetCurrencyType() const;
    std::int64_t EventEndTime() const;
    std::int32_t CurrentMilestone() const;
    std::int32_t CurrentRewardStage() const;
    const std::vector<MilestoneData>* GetMilestones() const;
    std::int32_t GetParticipantNumber() const;
    const std::vector<RewardStage>* GetStageRewards(std::int32_t milestone) const;
    std::int32_t MilestoneProgress() const;
    std::int32_t GetPaySteps() const;
    const ui::Avatar::AvatarData* GetDiligentYesterday() const;
    const ui::Avatar::AvatarData* GetDiligentToday() const;
    const ui::Avatar::AvatarData* GetDiligentLastHour() const;

    // --- Writers of the socket
    void SetProgress(std::int32_t progress);
    void ResetPaidIn();

    platform::engine::Event<> GetDataReceived;
    platform::engine::Event<> ParticipateDataReceived;
    platform::engine::Event<> CollectDataReceived;

private:
    const EventData* Event() const;

    std::optional<CommunityEvent::GetData> _data;
    platform::engine::WeakFactory<CommunityEventDataController> _weak{this};
};

}  // namespace features::calendars::CommunityEvent
