#pragma once
// VovedaroChest::Teasers::GameTeaser: the chest's panel beside a running game (namespace
// features::collection::VovedaroChest::Teasers): the three finished marks, "n/3", one task at a
// time (its text, its progress, its finished mark), the cooldown as "<h>h <m>m" and the open
// controls of a complete chest (normalOpen when openable, jokerOpen while locked).
//
//   Activate starts on the first unfinished task; NextTask and PreviousTask wrap around.
//   OpenChest opens the main layer with "goto" = "open" (an openable chest is claimed at once).
//
// A chest without tasks shows no task and opens nothing (OpenGame, the task arrows); the panel
// shows the count and the marks. The progress bar's soft mask is off while its mask image
// reloads, once per activation.
//
// Rules: main thread only. Follows the feature's Updated while enabled.

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class SoftMask;
}
namespace ui {
class ProgressBar;
}

namespace features::collection::VovedaroChest {
class Feature;
class Task;
}  // namespace features::collection::VovedaroChest

namespace features::collection::VovedaroChest::Teasers {

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    std::array<platform::engine::Ref<platform::engine::Object>, 3> indicators;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::ui::SoftMask> progressMask;
    platform::engine::Ref<foundation::SkinableText> taskDescription;
    platform::engine::Ref<foundation::SkinableText> progressText;
    platform::engine::Ref<foundation::SkinableText> lockedTime;
    platform::engine::Ref<platform::engine::Object> done;
    platform::engine::Ref<platform::engine::Object> normalOpen;
    platform::engine::Ref<platform::engine::Object> jokerOpen;

    void Activate() override;
    void DataUpdated(Feature& feature);
    void NextTask() { SetCurrentTaskIndex(_currentTaskIndex + 1); }
    void PreviousTask() { SetCurrentTaskIndex(_currentTaskIndex - 1); }
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    // Wraps around the chest's tasks; nothing without tasks.
    void SetCurrentTaskIndex(int index);
    void OpenFortunaOverlay();
    void OpenChest();
    void OpenFortunaFAQ();
    // Plays the current task's game unless it is finished, no game task, or already playing.
    void OpenGame();

    // "<hours 0..23>h <minutes>m".
    static std::string LockedTimeText(std::chrono::seconds left);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Task> CurrentTask() const;
    void DisplayTask();
    platform::engine::Routine MaskRoutine();

    int _currentTaskIndex = 0;
    platform::engine::Ref<Feature> _feature;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::VovedaroChest::Teasers
