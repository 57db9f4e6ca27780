#pragma once
// CollectRewardScene: one stage's free and Plus rewards and their collect (namespace
// features::calendars::PlusCalendar), opened by the event with "parameters" {"stage",
// "isMissedReward"}. In owed-reward mode it shows only the Plus reward owed for a stage whose
// free rewards were taken before the pass was bought, with its own collect button.
//
//   scene.OnTapCollectButton();        // "…/reward/collect", a session reload, then closes
//   scene.OnTapCollectPlusReward();    // "…/plus-reward/collect"; the owed check 1 s later
//
// Repeat guard: LastCollectedStage (shared by every instance) is the stage of the last
// owed-reward scene opened, or -1; an owed-reward scene for that same stage logs "Stage <n>
// already collected -> Cancel" and closes. A normal scene clears it, and so does a failed
// owed collect, so the next check may show that stage again.
//
// Rules: main thread only. A stage without Plus rewards hides the Plus item and its arrows.

#include <cstdint>
#include <vector>

#include "core/scenes/SceneController.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::PlusCalendar {

namespace Network {
struct Stage;
}

class CollectRewardScene : public core::scenes::SceneController {
public:
    static constexpr double CheckRewardDelay = 1.0;

    // --- Set in the scene
    platform::engine::Object* plusRewardsHolder = nullptr;
    ui::LocalizedText* plusStageLabel = nullptr;
    ui::RewardItem* plusRewardItem = nullptr;
    platform::engine::Object* plusArrows = nullptr;
    platform::engine::Object* plusActive = nullptr;
    platform::engine::Object* plusInactive = nullptr;
    platform::engine::Object* plusBuyButton = nullptr;
    platform::engine::Object* lockIcon = nullptr;
    platform::engine::Object* getPlusBtn = nullptr;
    platform::engine::Object* collectPlusBtn = nullptr;
    std::vector<platform::engine::Object*> plusStates;
    platform::engine::Object* freeRewardsHolder = nullptr;
    ui::RewardItem* singleRewardItem = nullptr;
    platform::engine::Object* rewardLine1 = nullptr;
    platform::engine::Object* rewardLine2 = nullptr;
    std::vector<ui::RewardItem*> rewardItems;

    static int LastCollectedStage() { return _lastCollectedStage; }
    static void SetLastCollectedStage(int stage) { _lastCollectedStage = stage; }

    int StageNumber() const { return _stageNumber; }
    bool IsMissedRewards() const { return _isMissedRewards; }
    int PlusRewardShowIndex() const { return _plusRewardShowIndex; }

    void OnTapPlusRewardLeft();
    void OnTapPlusRewardRight();
    void OnTapGetPlusButton();
    void OnTapCollectButton();
    void OnTapCollectPlusReward();
    void OnTapCollectAllPlusReward();
    // The event's owed-reward check now, in owed-reward mode only.
    void CheckMissedPlusRewards();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    // The stage shown, looked up anew in the held calendar; nullptr when it is gone.
    const Network::Stage* Stage() const;

private:
    void ShowPlusReward();

    int _plusRewardShowIndex = 0;
    int _stageNumber = 0;
    double _startPlusPosition = 0;
    bool _startPlusPositionKept = false;
    bool _isMissedRewards = false;
    static int _lastCollectedStage;
};

}  // namespace features::calendars::PlusCalendar
