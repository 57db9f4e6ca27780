/*
 * Drives the in-game chest panel from the feature's chest. Activate picks the task to show and
 * fills the panel; while the panel is enabled, each feature update runs DataUpdated, which
 * remembers the feature in _feature and redraws marks, count, cooldown and open controls. The task
 * display and the tap handlers work from that remembered feature, so they do nothing useful before
 * it is set. _currentTaskIndex is a plain position in the chest's task list and is checked against
 * the present list at each use.
 */
#include "features/collection/vovedarochest/GameTeaser.h"

#include <string>

#include "core/data/Game.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/Task.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/SoftMask.h"
#include "ui/ProgressBar.h"

namespace features::collection::VovedaroChest::Teasers {

namespace {

void Show(const platform::engine::Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Write(const platform::engine::Ref<foundation::SkinableText>& label, const std::string& text) {
    if (auto* target = label.Get()) {
        target->SetText(text);
    }
}

}  // namespace

// Both parts are cut down, not rounded, and seconds are dropped: 3725 s gives "1h 2m", 59 s gives
// "0h 0m".
std::string GameTeaser::LockedTimeText(std::chrono::seconds left) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left).count() % 24;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count() % 60;
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* feature = Feature::Instance();
    _feature = feature;
    if (!feature) {
        return;
    }
    // When every task is finished the loop finds nothing and the index keeps its former value,
    // which is 0 on a new panel.
    const auto& tasks = feature->Chest().Tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i]->Finished) {
            _currentTaskIndex = static_cast<int>(i);
            break;
        }
    }
    DataUpdated(*feature);
    StartRoutine(MaskRoutine());
}

void GameTeaser::OnEnable() {
    DefaultGameTeaser::OnEnable();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->DataUpdated(updated);
        }
    });
}

void GameTeaser::OnDisable() {
    _updated = {};
    DefaultGameTeaser::OnDisable();
}

void GameTeaser::DataUpdated(Feature& feature) {
    _feature = &feature;
    const auto& chest = feature.Chest();
    const auto flags = chest.CompletedTasksOrdered();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        Show(indicators[i], flags[i]);
    }
    Write(progressText, std::to_string(chest.CompletedTasksCount()) + "/3");
    Write(lockedTime, LockedTimeText(chest.CanBeOpenedIn()));
    DisplayTask();
    // The empty check keeps a chest without tasks from offering a way to open it. At most one
    // control shows: a complete chest with 1 s left shows jokerOpen, with 0 s left normalOpen.
    const bool complete = chest.Completed() && !chest.Tasks.empty();
    const bool locked = chest.CanBeOpenedIn().count() > 0;
    Show(jokerOpen, complete && locked);
    Show(normalOpen, complete && !locked);
}

// Null when the feature is gone or the index lies outside the present list, so callers must test
// it. The shared pointer keeps the task alive for the caller even if the chest's list changes.
std::shared_ptr<Task> GameTeaser::CurrentTask() const {
    const auto* feature = _feature.Get();
    if (!feature) {
        return nullptr;
    }
    const auto& tasks = feature->Chest().Tasks;
    if (_currentTaskIndex < 0 || _currentTaskIndex >= static_cast<int>(tasks.size())) {
        return nullptr;
    }
    return tasks[static_cast<std::size_t>(_currentTaskIndex)];
}

void GameTeaser::SetCurrentTaskIndex(int index) {
    const auto* feature = _feature.Get();
    const int count = feature ? static_cast<int>(feature->Chest().Tasks.size()) : 0;
    if (count == 0) {
        return;
    }
    // One step past either end wraps: with three tasks, 3 becomes 0 and -1 becomes 2. Larger jumps
    // land on the first or last task as well, not on a remainder.
    _currentTaskIndex = index >= count ? 0 : index < 0 ? count - 1 : index;
    DisplayTask();
}

void GameTeaser::DisplayTask() {
    const auto task = CurrentTask();
    if (!task) {
        Write(taskDescription, std::string());
        Show(done, false);
        return;
    }
    Write(taskDescription, task->Description());
    if (auto* bar = progressBar.Get()) {
        bar->SetShowPercent(!task->Finished);
        bar->SetProgress(task->Progress);
    }
    Show(done, task->Finished);
}

void GameTeaser::OpenFortunaOverlay() {
    if (auto* feature = _feature.Get()) {
        feature->OpenMainLayer();
    }
}

void GameTeaser::OpenChest() {
    auto* feature = _feature.Get();
    if (feature && !feature->Chest().Tasks.empty()) {
        feature->OpenMainLayer(foundation::SceneParameter("goto", std::string("open")));
    }
}

void GameTeaser::OpenFortunaFAQ() {
    if (auto* feature = _feature.Get()) {
        feature->OpenFAQLayer();
    }
}

void GameTeaser::OpenGame() {
    const auto task = CurrentTask();
    // The cast yields null both for no task and for a task of another kind.
    const auto* gameTask = dynamic_cast<const GameTask*>(task.get());
    if (!gameTask || gameTask->Finished) {
        return;
    }
    const auto game = gameTask->Game();
    if (!game) {
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* play = scenes ? scenes->PlayScene() : nullptr;
    const auto playing = play ? play->Game() : nullptr;
    if (playing && playing->Name() == gameTask->GameName()) {
        return;
    }
    game->Play();
}

// The mask goes off before the reload and on again after it, with a check once a frame because the
// load itself isn't awaited. Both objects can go during a wait: a lost image ends the loop, and
// the mask is fetched anew before use.
platform::engine::Routine GameTeaser::MaskRoutine() {
    auto* mask = progressMask.Get();
    auto* image = mask ? dynamic_cast<foundation::SkinableImage*>(mask->maskImage.Get()) : nullptr;
    if (!image) {
        co_return;
    }
    mask->SetEnabled(false);
    image->SetSkinAsync(false).Forget();
    const platform::engine::Ref<foundation::SkinableImage> watched(image);
    while (watched && !watched->HasFinishedLoading()) {
        co_await platform::engine::WaitFrames{1};
    }
    if (auto* alive = progressMask.Get()) {
        alive->SetEnabled(true);
    }
}

}  // namespace features::collection::VovedaroChest::Teasers
