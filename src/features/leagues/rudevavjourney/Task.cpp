/*
 * Shows one journey task and sends the player's actions on it. Data enters through SetTaskData,
 * and UpdatePrefab maps its status to a sub-view and fills that in. While enabled, the view
 * listens to the parser's pushes: progress moves the bar directly, while an achievement fetches
 * the node's tasks again and passes the matching one back through SetTaskData. Collecting takes
 * the same reload path, so the new status comes from the server's answer and is not assumed here.
 */
#include "features/leagues/rudevavjourney/Task.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <memory>

#include "core/data/RewardHelper.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardItem.h"

namespace features::leagues::RudevavJourney {

namespace {

using Enums::TaskStatus;

// Clamped, so the bar gets 0 to 1 whatever the server sends: 40 gives 0.4, 130 gives 1.
float Fraction(std::int32_t percent) {
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0F;
}

void ShowGroup(const platform::engine::Ref<platform::ui::CanvasGroup>& group, bool shown) {
    if (auto* g = group.Get()) {
        g->SetAlpha(shown ? 1.0 : 0.0);
        g->GetObject().SetActive(shown);
    }
}

// Built as a serialized reward and converted by the same helper as the task's own rewards, so the
// reward item receives the same kind of value in both cases.
core::data::RewardHelper::Reward StarReward() {
    core::data::SerializedReward star;
    star.Type = "star";
    star.Amount = "1";
    return core::data::RewardHelper::ToReward(star);
}

}  // namespace

// UpdatePrefab refuses to draw until this is set. Data handed over earlier is only stored.
void Task::Awake() {
    _isInit = true;
}

void Task::OnDestroy() {
    _isInit = false;
    _progressed.Reset();
    _achieved.Reset();
}

// Subscriptions last only while the view is enabled, so a hidden view hears no pushes. The redraw
// at the end catches up on data that SetTaskData stored while the view was inactive, when
// UpdatePrefab returned early.
void Task::OnEnable() {
    auto* feature = Feature::Instance();
    if (auto* parser = feature ? feature->SocketParser() : nullptr) {
        const platform::engine::Ref<Task> self(this);
        _progressed =
            parser->TaskProgressed.SubscribeScoped([self](std::int32_t id, std::int32_t p) {
                if (auto* view = self.Get()) {
                    view->TaskProgress(id, p);
                }
            });
        _achieved = parser->TaskAchieved.SubscribeScoped([self](std::int32_t id) {
            if (auto* view = self.Get()) {
                view->TaskCompleted(id);
            }
        });
    }
    UpdatePrefab();
}

void Task::OnDisable() {
    _progressed.Reset();
    _achieved.Reset();
}

void Task::SetTaskData(TaskData data) {
    _taskData = std::move(data);
    UpdatePrefab();
}

void Task::UpdatePrefab() {
    if (!_taskData || !_isInit || !GetObject().ActiveInHierarchy()) {
        return;
    }
    const auto& task = *_taskData;
    std::optional<core::data::RewardHelper::Reward> videoReward;
    if (task.Type() == Enums::TaskType::VideoWatch) {
        videoReward = StarReward();
    }
    // No status leads to JokerSkip; that sub-view is reached only through SetActiveSubView or
    // SwitchToView. A redraw while the task is still Running therefore leaves the confirmation and
    // returns to the Running view.
    switch (task.Status()) {
        case TaskStatus::Collected:
            SetActiveSubView(SubView::Collected);
            if (auto* extra = extraReward.Get()) {
                extra->SetActive(!task.rewards.empty());
            }
            // Only the first reward is shown, and front() needs a list that isn't empty, hence the
            // second condition.
            if (auto* item = collectedReward.Get(); item && !task.rewards.empty()) {
                item->SetReward(core::data::RewardHelper::ToReward(task.rewards.front()));
            }
            break;
        case TaskStatus::Achieved:
            SetActiveSubView(SubView::Collectable);
            if (auto* item = rewardItem.Get()) {
                if (!task.rewards.empty()) {
                    item->SetReward(core::data::RewardHelper::ToReward(task.rewards.front()));
                } else if (videoReward) {
                    item->SetReward(*videoReward);
                }
            }
            break;
        case TaskStatus::Running:
            SetActiveSubView(SubView::Running);
            if (auto* text = taskDescription.Get()) {
                text->SetText(task.taskDescription);
            }
            if (auto* bar = progress.Get()) {
                bar->SetProgress(Fraction(task.progress));
            }
            if (auto* joker = jokerText.Get()) {
                const auto* feature = Feature::Instance();
                joker->AddReplacement("amount",
                                      std::to_string(feature ? feature->FinishTaskPrice() : 0));
            }
            break;
    }
}

// Hides all four groups and disables the collect button before showing the chosen one, so no
// earlier sub-view stays visible and the button is clickable in Collectable alone. The golden slot
// icon is decided anew on each switch, from the task and the golden slot feature together.
void Task::SetActiveSubView(SubView view) {
    _activeSubView = view;
    if (auto* icon = goldenSlotIcon.Get()) {
        const auto* golden = features::lobby::GoldenSlot::Feature::Instance();
        icon->SetActive(_taskData && _taskData->isGoldenSlotUsable && golden &&
                        golden->HasGoldenSlot());
    }
    ShowGroup(running, false);
    ShowGroup(jokerSkip, false);
    ShowGroup(collectable, false);
    ShowGroup(collected, false);
    if (auto* button = taskCollectButton.Get()) {
        button->SetInteractable(false);
    }
    switch (view) {
        case SubView::Running:
            ShowGroup(running, true);
            break;
        case SubView::JokerSkip:
            ShowGroup(jokerSkip, true);
            break;
        case SubView::Collectable:
            ShowGroup(collectable, true);
            if (auto* button = taskCollectButton.Get()) {
                button->SetInteractable(true);
            }
            break;
        case SubView::Collected:
            ShowGroup(collected, true);
            break;
    }
}

void Task::SwitchToView(const std::string& name) {
    // The order must follow the numbers of SubView, because the index found is cast to it:
    // "JokerSkip" becomes "jokerskip", index 1, SubView::JokerSkip. A new sub-view needs its name
    // at the matching place.
    static constexpr std::array<std::string_view, 4> Names = {"running", "jokerskip", "collectable",
                                                              "collected"};
    std::string lower = name;
    for (auto& c : lower) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (lower == Names[i]) {
            SetActiveSubView(static_cast<SubView>(i));
        }
    }
}

void Task::Collect() {
    if (!_taskData) {
        return;
    }
    const platform::engine::Ref<Task> self(this);
    std::make_shared<TaskCollectRequest>(ParentNode, _taskData->id)
        ->Request([self](const std::shared_ptr<StatusResponse>&) {
            if (auto* view = self.Get()) {
                view->ReloadTaskData();
            }
        });
}

// Success changes nothing here; the view moves on when something else reloads it, such as the
// achieved push. Every failure is handled alike, whatever the error says, and passes the largest
// 32-bit number to the bail-out.
void Task::SkipTask() {
    if (!_taskData) {
        return;
    }
    std::make_shared<NodeTaskFinishRequest>(ParentNode, _taskData->id)
        ->Request({}, [](const core::network::RequestError&) {
            if (auto* feature = Feature::Instance()) {
                feature->TryJokerBailout(std::numeric_limits<std::int32_t>::max());
            }
        });
}

void Task::TaskProgress(std::int32_t taskId, std::int32_t percent) {
    // Every enabled view hears the pushes for all tasks, so each one drops the ids that aren't its
    // own.
    if (!_taskData || _taskData->id != taskId) {
        return;
    }
    if (auto* bar = progress.Get()) {
        bar->SetProgress(Fraction(percent));
    }
    if (auto* feature = Feature::Instance()) {
        feature->ShowTaskProgress(taskId, percent);
    }
}

void Task::TaskCompleted(std::int32_t taskId) {
    if (_taskData && _taskData->id == taskId) {
        ReloadTaskData();
    }
}

void Task::ReloadTaskData() {
    if (!_taskData) {
        return;
    }
    const platform::engine::Ref<Task> self(this);
    // Copied into the callback because the answer lists all the node's tasks and this one has to
    // be found among them. If it isn't listed, the view stays as it is.
    const std::int32_t id = _taskData->id;
    std::make_shared<GetNodeTasksRequest>(ParentNode)
        ->Request([self, id](const std::shared_ptr<GetNodeTasksResponse>& answer) {
            auto* view = self.Get();
            if (!view || !answer) {
                return;
            }
            const auto found = std::find_if(answer->Tasks.begin(), answer->Tasks.end(),
                                            [id](const TaskData& t) { return t.id == id; });
            if (found == answer->Tasks.end()) {
                return;
            }
            // SetTaskData takes its argument by value, so this hands over a copy and the found
            // task is still intact for ShowTask below.
            view->SetTaskData(*found);
            if (auto* feature = Feature::Instance()) {
                feature->ShowTask(*found);
            }
        });
}

}  // namespace features::leagues::RudevavJourney
