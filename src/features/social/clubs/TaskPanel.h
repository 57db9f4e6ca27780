#pragma once
// TaskPanel: the task half of the club challenge tab (namespace features::social::Clubs): the
// current task (game, description, progress, the club bonus and the club booster), the best
// contributors of a running task, the rewards of a collectable one, or the summary of a
// challenge that is over (ChallengeRules::Panel).
//
// Rules: main thread only. Follows the feature and the booster inventory's spin decreases from
// OnEnable to OnDisable.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class ProgressBar;
class RemoteImage;
class RewardSpawner;
class SwitchViewManager;
}  // namespace ui

namespace features::social::Clubs {

struct ClubChallenge;

class TaskPanel : public platform::engine::Component {
public:
    static constexpr const char* BoosterCategory = "clubs-challenge-booster";

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> title;
    platform::engine::Ref<ui::SwitchViewManager> topArea;
    platform::engine::Ref<ui::SwitchViewManager> progressViewManager;
    platform::engine::Ref<ui::SwitchViewManager> boosterViewManager;
    platform::engine::Ref<platform::engine::Object> slotSpace;
    platform::engine::Ref<ui::RemoteImage> slotIcon;
    platform::engine::Ref<platform::engine::Object> goldenSlotIcon;
    platform::engine::Ref<ui::DefaultButton> playSlotButton;
    platform::engine::Ref<platform::ui::Text> challengeDescription;
    platform::engine::Ref<ui::ProgressBar> progressBarNormal;
    platform::engine::Ref<ui::ProgressBar> progressBarBoosted;
    platform::engine::Ref<ui::LocalizedText> memberBoost;
    platform::engine::Ref<ui::LocalizedText> boosterSpinsLeft;
    platform::engine::Ref<ui::LocalizedText> newChallengeIn;
    platform::engine::Ref<ui::SwitchViewManager> bottomArea;
    platform::engine::Ref<ui::RewardSpawner> rewardSpawner;
    platform::engine::Ref<platform::engine::Object> bestContributorsHolder;
    platform::engine::TemplateBuilder bestContributorPrefab;
    platform::engine::Ref<platform::ui::Text> tasksCompleted;
    platform::engine::Ref<platform::ui::Text> tasksFailed;
    platform::engine::Ref<platform::ui::Text> hintsFound;

    void OnDataUpdated();
    void StartTask();
    void CollectRewards();
    void ActivateBooster();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRunningTask(const ClubChallenge& challenge);
    void ShowSummary(const ClubChallenge& challenge);
    void ManageBestContributors(const ClubChallenge& challenge);
    void SetUpBooster();
    void SetBoosterSpins(int spins);

    platform::engine::Subscription _updated;
    platform::engine::Subscription _spinsDecreased;
};

}  // namespace features::social::Clubs
