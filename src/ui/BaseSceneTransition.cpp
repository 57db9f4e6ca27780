/*
 * Runs the view that covers a switch to a game: it starts the image loads, reports the end of the
 * background's load, and animates background, icon and home button. Show and hide calls can
 * overlap, so each kills the running tweens of what it is about to animate. Two delayed actions,
 * one for the home button's return and one for clearing the icon, are cancelled by the opposite
 * call. Template references may be empty, and the steps that need them are then left out.
 */
#include "ui/BaseSceneTransition.h"

#include <exception>
#include <utility>

#include "core/config/AudioManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Jukebox.h"
#include "ui/RemoteImage.h"

namespace ui {

using platform::engine::Color;
using platform::engine::Ref;
using platform::engine::Task;
using platform::tween::Ease;
using platform::tween::Tweens;
namespace ExtensionMethods = foundation::ExtensionMethods;

namespace {
// Clears the icon after it has shrunk; an icon shown again before then keeps its picture.
constexpr std::string_view IconClearActionId = "iconclear";
}  // namespace

void BaseSceneTransition::Awake() {
    if (homeButton) {
        if (auto* button = homeButton->GetComponent<platform::ui::Button>()) {
            // The handler holds a Ref instead of this, so a click that arrives after the component
            // is gone does nothing.
            const Ref<BaseSceneTransition> self(this);
            _homeButtonClick = button->OnClick.SubscribeScoped([self] {
                if (self) {
                    self->OnHomeButtonTap();
                }
            });
        }
    }
}

void BaseSceneTransition::OnDestroy() {
    _homeButtonClick.Reset();
    // The delayed actions call members of this component, so none may stay pending beyond it.
    ExtensionMethods::ClearAllDelayedActions(*this);
}

RemoteImage* BaseSceneTransition::IconImage() const {
    return loadingIcon ? loadingIcon->GetComponentInChildren<RemoteImage>(true) : nullptr;
}

// --- Loading

void BaseSceneTransition::LoadRemoteAssets(const std::string& gameSlug) {
    // A clear still waiting from an earlier HideGameIcon would otherwise wipe the thumbnail
    // requested below.
    ExtensionMethods::ClearDelayedActionWithId(*this, IconClearActionId);
    const std::string folder = std::string(RemoteFolder) + gameSlug;
    if (auto* icon = IconImage()) {
        icon->LoadUrl(folder + "/thumbnail.png").Forget(RemoteImage::LogTag);
    }
    if (!backgroundImage) {
        foundation::Log::Warning("Transition view without background image: Loaded at once",
                                 &GetObject(), RemoteImage::LogTag);
        // Raised inside this call, so a listener has to be subscribed before LoadRemoteAssets is
        // called.
        Loaded.Raise();
        return;
    }
    AwaitBackground(backgroundImage->LoadUrl(folder + "/bg.png")).Forget(RemoteImage::LogTag);
}

Task<void> BaseSceneTransition::AwaitBackground(Task<void> load) {
    // The image's load task completes on every outcome (a picture, a failure, overtaken by a
    // newer load), so Loaded follows each call exactly once.
    const Ref<BaseSceneTransition> self(this);
    try {
        co_await load;
    } catch (const std::exception& e) {
        if (self) {
            foundation::Log::Warning(std::string("Transition background load failed: ") + e.what(),
                                     &self->GetObject(), RemoteImage::LogTag);
        }
    }
    // The view can be destroyed during the wait; members are reached only through the Ref from
    // here on.
    if (self) {
        self->Loaded.Raise();
    }
}

// --- Background

void BaseSceneTransition::ShowBackground() {
    if (!backgroundImage) {
        return;
    }
    RemoteImage* image = backgroundImage.Get();
    // A fade-out still running would otherwise keep writing the alpha against this fade-in.
    Tweens::Kill(*image);
    // The getter gives the starting colour, so a fade-out cut short at alpha 0.4 is taken up from
    // 0.4 without a jump. The callbacks hold a bare pointer; SetTarget ties the tween to the
    // image.
    Tweens::To<Color>([image] { return image->GetColor(); },
                      [image](Color c) { image->SetColor(c); }, image->FinalColor(),
                      BackgroundFadeDuration)
        .SetTarget(*image);
}

void BaseSceneTransition::HideBackground() {
    if (!backgroundImage) {
        return;
    }
    RemoteImage* image = backgroundImage.Get();
    Tweens::Kill(*image);
    // Starts at the current alpha and takes the full second whatever the distance, so a fade from
    // 0.4 is slower than one from 1.
    Tweens::Float(image->Alpha(), 0, BackgroundFadeDuration, [image](double a) {
        image->SetAlpha(a);
    }).SetTarget(*image);
}

// --- Icon and home button

void BaseSceneTransition::ShowGameIcon() {
    Jukebox::PlayOneShot(std::string(GameSoundAddress), core::app::AudioManager::Channel::Master, 1,
                         1)
        .Forget(foundation::LogChannel::AssetManager);
    if (homeButton) {
        homeButton->SetActive(false);
    }
    ExtensionMethods::ClearDelayedActionWithId(*this, IconClearActionId);
    // The delayed action needs an active object. Without the other branch, the button hidden above
    // would stay hidden on an inactive view.
    if (GetObject().ActiveInHierarchy()) {
        ExtensionMethods::DelayActionWithId(
            *this, HomeButtonActionId,
            foundation::Action(this, &BaseSceneTransition::ShowHomeButton), HomeButtonDelay);
    } else {
        ShowHomeButton();
    }
    if (!loadingIcon) {
        return;
    }
    if (auto* group = loadingIcon->GetComponent<platform::ui::CanvasGroup>()) {
        Tweens::Kill(*group);
        group->SetAlpha(0);
        Tweens::Float(0, 1, IconShowDuration, [group](double a) {
            group->SetAlpha(a);
        }).SetTarget(*group);
    }
    auto& transform = loadingIcon->GetTransform();
    // Fade and growth have different targets, the group and the transform, so killing one leaves
    // the other running; each is killed on its own.
    Tweens::Kill(transform);
    transform.SetLocalScale({0, 0, 0});
    platform::tween::Scale(transform, 1, IconShowDuration).SetEase(Ease::OutBack);
}

void BaseSceneTransition::ShowHomeButton() {
    if (!homeButton) {
        return;
    }
    homeButton->SetActive(true);
    auto& transform = homeButton->GetTransform();
    Tweens::Kill(transform, true);
    platform::tween::PunchScale(transform, {HomeButtonPunch, HomeButtonPunch, HomeButtonPunch},
                                HomeButtonPunchDuration, 0, 0);
}

void BaseSceneTransition::HideGameIcon() {
    if (homeButton) {
        homeButton->SetActive(false);
    }
    // Hiding the button is not enough: with the icon hidden after 3 seconds, a timer left running
    // would bring the button back at 5, over the loaded game.
    ExtensionMethods::ClearDelayedActionWithId(*this, HomeButtonActionId);
    if (!loadingIcon) {
        return;
    }
    if (auto* group = loadingIcon->GetComponent<platform::ui::CanvasGroup>()) {
        Tweens::Kill(*group);
        // Starts at the current alpha, so hiding an icon that is still fading in does not flash it
        // to full first.
        Tweens::Float(group->Alpha(), 0, IconHideDuration, [group](double a) {
            group->SetAlpha(a);
        }).SetTarget(*group);
    }
    auto& transform = loadingIcon->GetTransform();
    Tweens::Kill(transform);
    // The clear below waits the same 0.7 seconds, so the picture goes when the icon has shrunk to
    // nothing and not while it can be seen.
    platform::tween::Scale(transform, 0, IconHideDuration).SetEase(Ease::InBack);
    // An inactive view runs no timers; its icon is not seen anyway.
    if (!ExtensionMethods::DelayActionWithId(
            *this, IconClearActionId, foundation::Action(this, &BaseSceneTransition::ClearIcon),
            IconHideDuration)) {
        ClearIcon();
    }
}

void BaseSceneTransition::ClearIcon() {
    if (auto* icon = IconImage()) {
        icon->Clear();
    }
}

void BaseSceneTransition::Reset() {
    if (backgroundImage) {
        // Clearing overtakes a load still under way, which then ends, so Loaded can still be
        // raised after a Reset.
        backgroundImage->Clear();
    }
    ClearIcon();
    GetObject().SetActive(false);
}

void BaseSceneTransition::OnHomeButtonTap() {
    // Without a running scene manager the tap is only logged, and the view stays as it is.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->GoToLobbyScene();
    } else {
        foundation::Log::Warning("Home button tapped without a scene manager", &GetObject(),
                                 core::scenes::ScenesManager::LogTag);
    }
}

}  // namespace ui
