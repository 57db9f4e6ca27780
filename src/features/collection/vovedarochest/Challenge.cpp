/*
 * Fills a task card from its task and carries out the player's taps on it. SetTask stores the
 * shared task and runs SetupTask, which first resets the card to a neutral look and then switches
 * parts on by the task's concrete type and progress. The exchange view is a second face of the
 * same card: ToggleSwitch flips the flag and ToggleSwitchItems animates between the faces.
 * Exchanging is handed to the scene by task id, while starting is dispatched here by type. Scene
 * references may be empty, so they are mostly checked before use.
 */
#include "features/collection/vovedarochest/Challenge.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/collection/vovedarochest/ChestTweens.h"
#include "features/collection/vovedarochest/Tasks.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLogChannel.h"
#include "features/collection/vovedarochest/VovedaroChestScene.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"

namespace features::collection::VovedaroChest::Components {

namespace {

using core::l10n::CoreExtensionMethods;

void Show(const platform::engine::Ref<platform::engine::Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

template <class C>
void ShowComponent(const platform::engine::Ref<C>& component, bool shown) {
    if (auto* target = component.Get()) {
        target->GetObject().SetActive(shown);
    }
}

// Falls back to the slug itself while no localization manager runs, so a label shows its key
// rather than nothing.
std::string Translate(const std::string& slug) {
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(slug) : slug;
}

}  // namespace

// A null task is accepted: SetupTask then stops after the reset and leaves the card without task
// data.
void Challenge::SetTask(std::shared_ptr<Task> task) {
    _task = std::move(task);
    SetupTask();
}

// The visibility set here lasts until the next SetupTask, which decides it again from the task's
// IsSwitchable.
void Challenge::SetSwappable(bool swappable) {
    _swappable = swappable;
    ShowComponent(swapToggle, swappable);
}

// Sets the view outright where ToggleSwitch flips it; the animation runs even if the view is
// already the requested one.
void Challenge::SetSwapTaskView(bool show) {
    _swapTaskView = show;
    ToggleSwitchItems(show);
}

void Challenge::SetStartable(bool startable) {
    if (auto* button = startChallengeIconButton.Get()) {
        button->SetInteractable(startable);
    }
}

// Cards are refilled with other tasks, so this undoes what an earlier SetupTask may have left: a
// dimmed card, the finished mark, a hidden icon or an open exchange view. The start button ends up
// disabled, and SetupTask enables it only for task types that can be started.
void Challenge::ResetAppearance() {
    const auto* feature = Feature::Instance();
    ShowComponent(swapToggle, feature && feature->TutorialFinished());
    SetStartable(false);
    ShowComponent(startChallengeButtonText, false);
    if (auto* toggle = swapToggle.Get()) {
        // Restored without notifying, so that the reset itself does not count as a tap on the
        // toggle and flip the view.
        toggle->SetIsOnWithoutNotify(true);
    }
    _swapTaskView = false;
    ToggleSwitchItems(false);
    ShowComponent(icon, true);
    ShowComponent(remoteIcon, true);
    Show(progress, true);
    Show(done, false);
    if (auto* group = challengeAlpha.Get()) {
        group->SetAlpha(1);
    }
}

// The order matters: the reset comes first, the type branches then open what the type needs, and
// the finished check comes last so that it overrides them.
void Challenge::SetupTask() {
    ResetAppearance();
    const auto* feature = Feature::Instance();
    if (!_task || !feature) {
        return;
    }
    if (auto* label = description.Get()) {
        label->SetText(_task->Description());
    }
    // Overrides the visibility the reset has just derived from the tutorial state.
    ShowComponent(swapToggle, _task->IsSwitchable());
    if (auto* price = swapPrice.Get()) {
        // With a price of 5 the label reads as the translated text, then ": 5" and the joker icon.
        price->SetText(Translate("fortuna.joker_taskswitch_2") + ": " +
                       std::to_string(feature->JokerPriceReRoll()) +
                       foundation::TextIcons::JokerBig());
    }
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(_task->Progress);
    }
    const auto* goldenSlot = lobby::GoldenSlot::Feature::Instance();
    Show(goldenSlotIcon, _task->IsGoldenSlotUsable && goldenSlot && goldenSlot->HasGoldenSlot());
    // Game tasks show a remote thumbnail and hide the local icon; the other types do the reverse.
    // The load is not awaited, so the rest of the card is set up while the picture is still on its
    // way.
    if (const auto* game = dynamic_cast<const GameTask*>(_task.get())) {
        if (auto* remote = remoteIcon.Get()) {
            remote->LoadUrl(game->ImageAddress()).Forget(LogChannelName);
        }
        ShowComponent(icon, false);
        SetStartable(true);
        // Progress bar and play text exclude each other: at progress 0 the text is shown, at 0.4
        // the bar.
        const bool started = _task->Progress != 0;
        Show(progress, started);
        ShowComponent(startChallengeButtonText, !started);
        if (!started) {
            CoreExtensionMethods::SetSlug(startChallengeButtonText.Get(), "fortuna.playbutton");
        }
    } else {
        ShowComponent(remoteIcon, false);
        if (auto* image = icon.Get()) {
            image->SetAddress(_task->ImageAddress());
        }
        // A level task shows the user's current level progress instead of the task's own value set
        // above. It stays without a start, since nothing enables the button for this type.
        if (dynamic_cast<const LevelUp*>(_task.get())) {
            Show(progress, true);
            const auto* data = core::data::DataManager::Running();
            if (auto* bar = progressBar.Get(); bar && data) {
                bar->SetProgress(data->User().LevelProgress());
            }
        } else if (dynamic_cast<const WatchVideos*>(_task.get()) ||
                   dynamic_cast<const MagicBonusWheel*>(_task.get())) {
            SetStartable(true);
        }
    }
    // Progress is a fraction and 1 means finished. A game task at 1 first gets its bar and an
    // enabled button above; here the bar is hidden again, the button disabled and the card dimmed
    // to 0.8.
    if (_task->Progress >= 1) {
        if (auto* group = challengeAlpha.Get()) {
            group->SetAlpha(FinishedAlpha);
        }
        Show(done, true);
        Show(progress, false);
        SetStartable(false);
    }
}

void Challenge::ToggleSwitch() {
    _swapTaskView = !_swapTaskView;
    ToggleSwitchItems(_swapTaskView);
}

// Changes only the display and leaves _swapTaskView alone, so callers set the flag themselves. The
// remaining wait is read once per call: the time in the text is the one at the moment of switching
// and does not count down.
void Challenge::ToggleSwitchItems(bool show) {
    if (auto* bottom = bottomContent.Get()) {
        MoveToY(platform::ui::EnsureRect(*bottom), show ? ExchangeHeight : DescriptionHeight,
                SwitchSeconds);
    }
    if (auto* group = descriptionDialog.Get()) {
        Fade(*group, show ? 0 : 1, SwitchSeconds);
    }
    if (auto* group = confirmationDialog.Get()) {
        Fade(*group, show ? 1 : 0, SwitchSeconds);
    }
    const auto* feature = Feature::Instance();
    const auto wait = feature ? feature->Chest().TaskCanBeChangedIn() : std::chrono::seconds(0);
    // No wait left, or no feature to ask, offers the normal exchange; otherwise the joker exchange
    // is offered along with the time left.
    if (wait.count() <= 0) {
        CoreExtensionMethods::SetSlug(swapText.Get(), "fortuna.exchange_task");
        Show(jokerSwap, false);
        Show(normalSwap, true);
    } else {
        CoreExtensionMethods::SetSlug(swapText.Get(), "fortuna.joker_taskswitch_1");
        if (auto* label = swapText.Get()) {
            // Appends to the text that SetSlug has just put into the label, so the slug has to be
            // set first.
            label->SetText(label->GetText() + "\n" +
                           CoreExtensionMethods::Readable(wait, false, true, true, 4));
        }
        Show(normalSwap, false);
        Show(jokerSwap, true);
    }
    if (auto* group = caution.Get()) {
        if (show) {
            // Activated before fading in, as an inactive object would not be seen; when fading out
            // it stays active until the tween completes.
            group->GetObject().SetActive(true);
        }
        // The callback holds a Ref and not the raw pointer, because the card may be destroyed
        // before the tween ends.
        const platform::engine::Ref<platform::ui::CanvasGroup> target(group);
        Fade(*group, show ? 1 : 0, SwitchSeconds).OnComplete([target, show] {
            if (auto* alive = target.Get()) {
                alive->GetObject().SetActive(show);
            }
        });
    }
}

// The scene carries out the exchange; the card passes only the id and does not change its own task
// here.
void Challenge::SwapTask(bool useJoker) {
    auto* scene =
        CoreExtensionMethods::GetSceneController<VovedaroChestScene>(GetObject().GetScene());
    if (scene && _task) {
        scene->SwapTask(_task->Id, useJoker);
    }
}

// A recognized type returns even when its start is not possible at the moment, for example a wheel
// that cannot be collected. The log line is therefore left for a missing task or feature and for
// types without a start, such as LevelUp.
void Challenge::StartChallenge() {
    auto* feature = Feature::Instance();
    if (!_task || !feature) {
        foundation::Log::Print("This Challange can't be started.", LogChannelName);
        return;
    }
    if (const auto* game = dynamic_cast<const GameTask*>(_task.get())) {
        if (auto played = game->Game()) {
            played->Play(foundation::SceneParameter(
                "event", platform::engine::Ref<core::feature::BaseTeaserable>(feature)));
        }
        return;
    }
    if (dynamic_cast<const MagicBonusWheel*>(_task.get())) {
        const auto* wheel = bonuses::MagicBonusWheel::Feature::Instance();
        auto* scenes = core::scenes::ScenesManager::Running();
        if (wheel && wheel->IsCollectAble() && scenes) {
            scenes->ShowOverlayScene(
                std::string(bonuses::MagicBonusWheel::Feature::MainLayerAddress));
        }
        return;
    }
    if (dynamic_cast<const WatchVideos*>(_task.get())) {
        if (auto* ads = services::ads::VideoAdManager::Running()) {
            ads->StartRewardedVideo(services::ads::VideoAdManager::PlacementType::Default, true);
        }
        return;
    }
    foundation::Log::Print("This Challange can't be started.", LogChannelName);
}

}  // namespace features::collection::VovedaroChest::Components
