#pragma once
// Task: one task view of the journey's game teaser (namespace
// features::leagues::RudevavJourney), in one of four sub-views:
//
//   Running      the task's text, its progress bar and the joker price of a skip
//   JokerSkip    the skip's confirmation (opened by a button of the layout)
//   Collectable  the reward (a video task without rewards: one star) and a clickable collect
//   Collected    the extra reward with the first reward, when the task had rewards
//
// While shown it follows the feature's parser: a progress push for its task moves the bar
// (the data stays), an achieved push reloads the task. Collect sends the task's collection
// and reloads on success; SkipTask finishes it for jokers, and any failure of that opens the
// joker bail-out.
//
// Rules: main thread only. Answers after the view is gone do nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "features/leagues/rudevavjourney/JourneyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class LocalizedText;
class ProgressBar;
class RewardItem;
}  // namespace ui

namespace features::leagues::RudevavJourney {

class Task : public platform::engine::Component {
public:
    enum class SubView { Running = 0, JokerSkip = 1, Collectable = 2, Collected = 3 };

    // --- Set in the template
    platform::engine::Ref<ui::DefaultButton> taskCollectButton;
    platform::engine::Ref<platform::ui::CanvasGroup> running;
    platform::engine::Ref<platform::ui::CanvasGroup> jokerSkip;
    platform::engine::Ref<platform::ui::CanvasGroup> collectable;
    platform::engine::Ref<platform::ui::CanvasGroup> collected;
    platform::engine::Ref<platform::ui::Text> taskDescription;
    platform::engine::Ref<ui::ProgressBar> progress;
    platform::engine::Ref<platform::engine::Object> goldenSlotIcon;
    platform::engine::Ref<ui::LocalizedText> jokerText;
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<ui::RewardItem> collectedReward;
    platform::engine::Ref<platform::engine::Object> extraReward;

    std::int32_t ParentNode = 0;

    const std::optional<TaskData>& Data() const { return _taskData; }
    void SetTaskData(TaskData data);
    SubView ActiveSubView() const { return _activeSubView; }
    void SetActiveSubView(SubView view);
    // A sub-view's name in any letter case; another name does nothing.
    void SwitchToView(const std::string& name);
    void Collect();
    void SkipTask();
    void TaskProgress(std::int32_t taskId, std::int32_t percent);
    void TaskCompleted(std::int32_t taskId);
    void ReloadTaskData();
    void UpdatePrefab();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _isInit = false;
    std::optional<TaskData> _taskData;
    SubView _activeSubView = SubView::Running;
    platform::engine::Subscription _progressed;
    platform::engine::Subscription _achieved;
};

}  // namespace features::leagues::RudevavJourney
