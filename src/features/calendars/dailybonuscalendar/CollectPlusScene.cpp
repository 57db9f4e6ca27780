/*
 * Converts the passed reward and shows it in one of two places, switching the ticket and the
 * spawner on and off as opposites. Without a readable "reward" parameter the scene stays as it was
 * built.
 */
#include "features/calendars/dailybonuscalendar/CollectPlusScene.h"

#include <vector>

#include "core/data/RewardHelper.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::calendars::DailyBonusCalendar {

void CollectPlusScene::Initialize(const core::scenes::SceneParameter& parameter) {
    DataResponse::PlusSerializedReward serialized;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "reward", serialized)) {
        return;
    }
    const auto reward = core::data::RewardHelper::ToReward(serialized);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // "raffle_x" is a ticket, "x_raffle" is not.
    const bool ticket = reward.Key().rfind("raffle", 0) == 0;
    if (ticketReward) {
        ticketReward->SetActive(ticket);
    }
    if (rewardSpawner) {
        rewardSpawner->GetObject().SetActive(!ticket);
    }
    if (ticket) {
        if (ticketRewardLabel) {
            ticketRewardLabel->SetPrefix(reward.AmountText() + "x ");
            ticketRewardLabel->SetText(reward.Name());
        }
        return;
    }
    if (!rewardSpawner) {
        return;
    }
    std::vector<core::data::RewardHelper::Reward> shown;
    // The parts replace the bundle itself. A bundle that is present but empty therefore spawns
    // nothing and does not fall back to the whole reward.
    if (serialized.Rewards) {
        for (const auto& part : *serialized.Rewards) {
            shown.push_back(core::data::RewardHelper::ToReward(part));
        }
    } else {
        shown.push_back(reward);
    }
    rewardSpawner->SpawnRewards(shown);
}

void CollectPlusScene::OnTapCollectButton() {
    CloseScene();
}

}  // namespace features::calendars::DailyBonusCalendar
