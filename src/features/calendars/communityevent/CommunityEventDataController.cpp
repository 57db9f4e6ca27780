/*
 * Keeps the backend's last answer in one optional and answers the views' questions from it.
 * Requests carry a weak reference to the controller, and their answers go through the Apply
 * methods, which store the data first and raise the matching event after, so that a subscriber
 * reads the new state. The reads check the optional parts on the way, so they may be called before
 * the first answer. Pointers they return lead into the stored data and must not be kept past the
 * next answer that replaces it.
 */
#include "features/calendars/communityevent/CommunityEventDataController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventRequests.h"

namespace features::calendars::CommunityEvent {

namespace {

// The pointer leads into the optional that was passed in, so pass the stored field and not a
// temporary.
const ui::Avatar::AvatarData* AvatarOf(const std::optional<ui::Avatar::AvatarData>& user) {
    return user ? &*user : nullptr;
}

}  // namespace

void CommunityEventDataController::RequestGet() {
    // Captured in place of this, because the answer may come after the controller is destroyed;
    // Get() is then null.
    const auto self = _weak.GetRef();
    std::make_shared<GetRequest>()->Request([self](const std::shared_ptr<GetResponse>& answer) {
        // An answer without Data leaves the earlier record in place and raises no event.
        if (auto* controller = self.Get(); controller && answer->Data) {
            controller->ApplyGet(*answer->Data);
        }
    });
}

void CommunityEventDataController::RequestParticipate(std::int32_t payIn) {
    const auto self = _weak.GetRef();
    // The answer has the same shape as that of a get but goes to ApplyParticipate, which does not
    // open the collect popup.
    std::make_shared<ParticipateRequest>(payIn)->Request(
        [self](const std::shared_ptr<GetResponse>& answer) {
            if (auto* controller = self.Get(); controller && answer->Data) {
                controller->ApplyParticipate(*answer->Data);
            }
        });
}

void CommunityEventDataController::RequestCollect(std::int32_t milestone) {
    const auto self = _weak.GetRef();
    std::make_shared<CollectRequest>(milestone)->Request(
        [self](const std::shared_ptr<CollectResponse>& answer) {
            if (auto* controller = self.Get()) {
                // An answer without Data passes nullopt on, so the stored reward list is cleared
                // and nothing reads as collectable until the next get or participate answer.
                controller->ApplyCollect(answer->Data ? answer->Data->UserRewards : std::nullopt);
            }
        },
        [self](const core::network::RequestError&) {
            // The stored rewards stay as they were, so a reward that was collectable still reads
            // as such. The event carries no result; a listener has to look at the data.
            if (auto* controller = self.Get()) {
                controller->CollectDataReceived.Raise();
            }
        });
}

void CommunityEventDataController::ApplyGet(CommunityEvent::GetData data) {
    _data = std::move(data);
    // Raised before the popup check, so that subscribers waiting for this answer, such as the one
    // that opens the main scene, come first.
    GetDataReceived.Raise();
    // Runs on every get answer, so the popup is asked for again as long as one entry is still
    // collectable.
    if (HasCollectableReward()) {
        // The namespace is needed here: inside this class plain Event names the private member
        // function.
        if (auto* event = CommunityEvent::Event::Instance()) {
            event->ShowCollectView();
        }
    }
}

void CommunityEventDataController::ApplyParticipate(CommunityEvent::GetData data) {
    _data = std::move(data);
    ParticipateDataReceived.Raise();
}

void CommunityEventDataController::ApplyCollect(std::optional<std::vector<UserReward>> rewards) {
    // Without an earlier answer the rewards are dropped; creating a record for them would make
    // IsCommunityEventActive() true with no event behind it. The event below is raised either way.
    if (_data) {
        _data->UserRewards = std::move(rewards);
    }
    CollectDataReceived.Raise();
}

const EventData* CommunityEventDataController::Event() const {
    // Two things can be absent, the whole answer or the EventData within it; both give null, and
    // the plain getters below turn that into their 0, empty or null result.
    return _data && _data->EventData ? &*_data->EventData : nullptr;
}

bool CommunityEventDataController::HasCollectableReward() const {
    if (!_data || !_data->UserRewards) {
        return false;
    }
    const auto& rewards = *_data->UserRewards;
    // The status must match exactly, including letter case. An empty list gives false.
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const UserReward& r) { return r.RewardStatus == Collectable; });
}

CommunityEventDataController::CollectableReward CommunityEventDataController::GetCollectableReward()
    const {
    if (!_data || !_data->UserRewards) {
        return {};
    }
    const auto& rewards = *_data->UserRewards;
    // Searches from the back: with milestone 1 stage 1 and then milestone 2 stage 3 both
    // collectable, the result is milestone 2, stage 3.
    const auto last = std::find_if(rewards.rbegin(), rewards.rend(), [](const UserReward& r) {
        return r.RewardStatus == Collectable;
    });
    if (last == rewards.rend()) {
        return {};
    }
    CollectableReward found{
        .reward = std::nullopt, .milestone = last->Milestone, .stage = last->RewardStage};
    // The reward itself stands in the event's milestone table, not in the player's entry. If the
    // table lacks that milestone or stage, the numbers are still returned but reward stays empty,
    // so check it on its own.
    if (const auto* stage = GetRewardStage(last->Milestone, last->RewardStage)) {
        found.reward = stage->Reward;
    }
    return found;
}

std::string CommunityEventDataController::GetUserRewardsStatusByMilestone(
    std::int32_t milestone) const {
    if (!_data || !_data->UserRewards) {
        return std::string(Missed);
    }
    const auto& rewards = *_data->UserRewards;
    // Later entries win: "missed" followed by "collected" for the same milestone gives
    // "collected". The status is returned as received, without a check against the three known
    // words.
    const auto last = std::find_if(rewards.rbegin(), rewards.rend(),
                                   [milestone](const auto& r) { return r.Milestone == milestone; });
    return last == rewards.rend() ? std::string(Missed) : last->RewardStatus;
}

const MilestoneData* CommunityEventDataController::GetMilestoneByMilestoneId(
    std::int32_t milestone) const {
    const auto* event = Event();
    if (!event) {
        return nullptr;
    }
    // Matches the milestone's number, not its position in the list; the first match wins if a
    // number occurs twice.
    const auto found =
        std::find_if(event->Milestones.begin(), event->Milestones.end(),
                     [milestone](const MilestoneData& m) { return m.Milestone == milestone; });
    return found == event->Milestones.end() ? nullptr : &*found;
}

const RewardStage* CommunityEventDataController::GetRewardStage(std::int32_t milestone,
                                                                std::int32_t stage) const {
    const auto* data = GetMilestoneByMilestoneId(milestone);
    if (!data) {
        return nullptr;
    }
    const auto found = std::find_if(data->RewardStages.begin(), data->RewardStages.end(),
                                    [stage](const RewardStage& s) { return s.Stage == stage; });
    return found == data->RewardStages.end() ? nullptr : &*found;
}

const RewardStage* CommunityEventDataController::GetCurrentRewardStage() const {
    // Without event data both numbers are 0. A player who has reached no stage also has 0, which
    // gives null unless the milestone lists a stage 0.
    return GetRewardStage(CurrentMilestone(), CurrentRewardStage());
}

std::int32_t CommunityEventDataController::GetPaidIn() const {
    // Guards against a record from another milestone: with 40 paid into milestone 1 while
    // milestone 2 is active, the result is 0.
    if (!_data || !_data->User || _data->User->Milestone != CurrentMilestone()) {
        return 0;
    }
    return _data->User->PaidIn;
}

std::string CommunityEventDataController::GetCurrencyType() const {
    const auto* event = Event();
    return event ? event->Currency.Type : std::string();
}

std::int64_t CommunityEventDataController::EventEndTime() const {
    const auto* event = Event();
    return event ? event->End : 0;
}

std::int32_t CommunityEventDataController::CurrentMilestone() const {
    const auto* event = Event();
    return event ? event->ActiveMilestone : 0;
}

std::int32_t CommunityEventDataController::CurrentRewardStage() const {
    const auto* event = Event();
    return event ? event->UserRewardStage : 0;
}

const std::vector<MilestoneData>* CommunityEventDataController::GetMilestones() const {
    const auto* event = Event();
    // Null means that there is no event data; an empty list means an event without milestones.
    return event ? &event->Milestones : nullptr;
}

std::int32_t CommunityEventDataController::GetParticipantNumber() const {
    const auto* event = Event();
    return event ? event->AmountParticipants : 0;
}

const std::vector<RewardStage>* CommunityEventDataController::GetStageRewards(
    std::int32_t milestone) const {
    const auto* data = GetMilestoneByMilestoneId(milestone);
    return data ? &data->RewardStages : nullptr;
}

std::int32_t CommunityEventDataController::MilestoneProgress() const {
    const auto* event = Event();
    return event ? event->MilestoneProgress : 0;
}

std::int32_t CommunityEventDataController::GetPaySteps() const {
    const auto* event = Event();
    // This is the event's own PaySteps, not the field of the same name in each milestone.
    return event ? event->PaySteps : 0;
}

const ui::Avatar::AvatarData* CommunityEventDataController::GetDiligentYesterday() const {
    const auto* event = Event();
    // Null covers both cases, no event data and no such player in it.
    return event ? AvatarOf(event->Statistics.Users.DiligentYesterday) : nullptr;
}

const ui::Avatar::AvatarData* CommunityEventDataController::GetDiligentToday() const {
    const auto* event = Event();
    return event ? AvatarOf(event->Statistics.Users.DiligentToday) : nullptr;
}

const ui::Avatar::AvatarData* CommunityEventDataController::GetDiligentLastHour() const {
    const auto* event = Event();
    return event ? AvatarOf(event->Statistics.Users.DiligentLastHour) : nullptr;
}

// Overwrites the value in place and raises nothing; Event::ParseMessage raises ProgressUpdate
// afterwards. The next get or participate answer replaces the value.
void CommunityEventDataController::SetProgress(std::int32_t progress) {
    if (_data && _data->EventData) {
        _data->EventData->MilestoneProgress = progress;
    }
}

void CommunityEventDataController::ResetPaidIn() {
    if (_data && _data->User) {
        // The record's Milestone stays, so GetPaidIn() gives 0 until a new answer brings the next
        // record.
        _data->User->PaidIn = 0;
    }
}

}  // namespace features::calendars::CommunityEvent
