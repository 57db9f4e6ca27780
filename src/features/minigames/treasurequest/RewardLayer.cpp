/*
 * Shows the rewards handed over as scene parameters and asks the server for them when the player
 * collects. Initialize reads the parameters and fills the spawner, OnTapCollect sends the requests
 * and announces the closing, and OnDestroy resets the static state that outlives each popup.
 */
#include "features/minigames/treasurequest/RewardLayer.h"

#include <any>

#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Object.h"
#include "ui/Jukebox.h"
#include "ui/RewardSpawner.h"

namespace features::minigames::TreasureQuest {

ui::RewardSpawner* RewardLayer::Spawner() {
    // The flag is kept apart from the reference so that a failed search is not repeated either.
    if (!_spawnerLooked) {
        _spawnerLooked = true;
        _spawner = GetObject().GetComponent<ui::RewardSpawner>();
    }
    return _spawner.Get();
}

void RewardLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* rewards = parameter.Find(Event::RewardsParameter);
    const auto* type = parameter.Find(Event::TypeParameter);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a list of
    // another type ends in the warning below.
    const auto* list =
        rewards ? std::any_cast<std::vector<core::data::SerializedReward>>(rewards) : nullptr;
    if (!list || !type) {
        foundation::Log::Warning("Dice board reward popup without its rewards or type",
                                 LogChannelName);
        CloseScene();
        return;
    }
    // A type parameter of the wrong kind becomes None: the rewards still show, but collecting
    // sends no request.
    const auto* read = std::any_cast<RewardType>(type);
    _rewardType = read ? *read : RewardType::None;
    for (const auto& reward : *list) {
        _rewards.push_back(core::data::RewardHelper::ToReward(reward));
    }
    if (auto* spawner = Spawner()) {
        spawner->SpawnRewards(_rewards);
    }
}

void RewardLayer::Start() {
    PlayTrackAt(jukebox, 0);
    PlayTrackAt(jukebox, 1);
}

void RewardLayer::OnTapCollect() {
    if (_collected) {
        return;
    }
    // Set before anything is sent, so a second tap cannot request the rewards twice.
    _collected = true;
    if (auto* event = Event::Instance()) {
        const int type = static_cast<int>(_rewardType);
        // The type is read as bits, so the two tests are independent and both requests can go out.
        if (type & static_cast<int>(RewardType::DiceReward)) {
            event->SendCollectDiceRewardsRequest();
        }
        if (type & static_cast<int>(RewardType::FieldReward)) {
            event->SendCollectFieldRewardRequest();
        }
    }
    // Cleared before the event is raised, so listeners that read IsOpen already see the popup as
    // closed.
    IsOpen = false;
    if (!OnSceneClosed.Empty()) {
        OnSceneClosed.Raise();
    }
    CloseScene();
}

void RewardLayer::OnDestroy() {
    // The event is static; without this its listeners would stay subscribed for the next popup.
    OnSceneClosed.Clear();
    IsOpen = false;
    SceneController::OnDestroy();
}

}  // namespace features::minigames::TreasureQuest
