#pragma once
// VovedaroChest::Components::Challenge: the task card of the chest's main scene (namespace
// features::collection::VovedaroChest::Components): the task's icon (the game's thumbnail for a
// game task), its text, its progress or finished mark and a start button, and an exchange
// view that offers the free or the joker exchange.
//
//   card.SetSwappable(feature.TutorialFinished());
//   card.SetTask(task);                       // SetupTask: back to the description view
//   card.ToggleSwitch();                      // to the exchange view and back
//
// Start: a game task plays its game with the feature as its event, the magic-bonus-wheel task
// opens the wheel while it can be collected, the video task starts a rewarded video; any other
// logs "This Challange can't be started.". A finished task's start button is not interactable.
//
// Rules: main thread only. The card keeps only its task and its two view flags.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
class Toggle;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class ProgressBar;
class RemoteImage;
}  // namespace ui

namespace features::collection::VovedaroChest {
class Task;
}

namespace features::collection::VovedaroChest::Components {

class Challenge : public platform::engine::Component {
public:
    static constexpr double SwitchSeconds = 0.5;
    static constexpr double ExchangeHeight = -25;
    static constexpr double DescriptionHeight = 25;
    static constexpr double FinishedAlpha = 0.8;

    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> startChallengeIconButton;
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<ui::RemoteImage> remoteIcon;
    platform::engine::Ref<platform::ui::CanvasGroup> caution;
    platform::engine::Ref<platform::ui::Toggle> swapToggle;
    platform::engine::Ref<foundation::SkinableText> description;
    platform::engine::Ref<foundation::SkinableText> swapText;
    platform::engine::Ref<foundation::SkinableText> startChallengeButtonText;
    platform::engine::Ref<foundation::SkinableText> swapPrice;
    platform::engine::Ref<platform::engine::Object> progress;
    platform::engine::Ref<platform::engine::Object> done;
    platform::engine::Ref<platform::engine::Object> normalSwap;
    platform::engine::Ref<platform::engine::Object> jokerSwap;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<platform::engine::Object> bottomContent;
    platform::engine::Ref<platform::ui::CanvasGroup> challengeAlpha;
    platform::engine::Ref<platform::ui::CanvasGroup> descriptionDialog;
    platform::engine::Ref<platform::ui::CanvasGroup> confirmationDialog;
    platform::engine::Ref<platform::engine::Object> goldenSlotIcon;

    const std::shared_ptr<Task>& GetTask() const { return _task; }
    void SetTask(std::shared_ptr<Task> task);
    bool Swappable() const { return _swappable; }
    void SetSwappable(bool swappable);
    bool SwapTaskView() const { return _swapTaskView; }
    void SetSwapTaskView(bool show);

    void SetupTask();
    void ResetAppearance();
    void ToggleSwitch();
    void ToggleSwitchItems(bool show);
    // The main scene's SwapTask with the task's id.
    void SwapTask(bool useJoker);
    void StartChallenge();

private:
    void SetStartable(bool startable);

    std::shared_ptr<Task> _task;
    bool _swappable = false;
    bool _swapTaskView = false;
};

}  // namespace features::collection::VovedaroChest::Components
