#pragma once
// SpinBotMainScene: the spin bot's main scene, an animated slot machine that shows whether the
// backend spins, the bet, the chips won and the spins left (namespace
// features::lobby::SpinBot). Content opens it by its address.
//
// State: active while the current status (or the last push) reads "active"; a missing status
// is not active. Active shows the stop button, the won title, the bet and chips won, the reels
// idling ("slot-idle3"); inactive the start button, the hint title, "0" and the reels stopped
// ("slot-end"). A push with more chips won than the last plays "slot-win" and shows the won
// title for the difference; a push that ends the run loads fresh stats, opens the summary and
// clears "SpinBotShowSummary". A run that ended while the player was away (the flag still set,
// the status not active) opens its summary at once when the scene opens.
//
// On a push the bet text shows the current status's Bet when one is known and carries a bet,
// else the Conditions' bet.
//
// Rules: main thread only. It listens while open and stops on its close request.

#include <cstdint>
#include <optional>
#include <string>

#include "core/scenes/SceneController.h"
#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace platform::device {
class SkeletonAnimation;
}
namespace ui {
class Jukebox;
class LocalizedText;
}  // namespace ui

namespace features::lobby::SpinBot {

class SpinBotMainScene : public core::scenes::SceneController {
public:
    static constexpr const char* IdleAnimation = "slot-idle3";
    static constexpr const char* WinAnimation = "slot-win";
    static constexpr const char* EndAnimation = "slot-end";
    static constexpr const char* IdleStartAnimation = "slot-idle-start";
    static constexpr double BlendSeconds = 2;
    static constexpr double WonFadeSeconds = 1.5;
    static constexpr double HintSeconds = 15;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> walletText;
    platform::engine::Ref<platform::ui::Text> betAmountText;
    platform::engine::Ref<platform::ui::Text> winCountText;
    platform::engine::Ref<platform::ui::Text> stopBtnText;
    platform::engine::Ref<platform::ui::Image> backgroundActive;
    platform::engine::Ref<platform::ui::Image> backgroundInActive;
    platform::engine::Ref<platform::engine::Object> startButton;
    platform::engine::Ref<platform::engine::Object> stopButton;
    platform::engine::Ref<platform::engine::Object> titleHint;
    platform::engine::Ref<platform::engine::Object> titleWon;
    platform::engine::Ref<ui::LocalizedText> hintText;
    platform::engine::Ref<ui::LocalizedText> wonText;
    platform::engine::Ref<platform::device::SkeletonAnimation> reelsAnimations;
    platform::engine::Ref<ui::Jukebox> jukebox;

    // --- For the controls bound in the scene
    void ShowSettings();
    void StopSpinBot();
    void ShowHelp();
    void ShowHistory(bool loadStats);
    void PlayStartSound();
    void PlayIdleStart();
    void OnAnimationEvent() {}

    bool IsActive() const { return _isActive; }
    const std::string& CurrentAnimation() const { return _currentAnimation; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void OnSpinBotUpdate(const SpinBotStatus* status);
    void OnStatusPush(const SpinBotStatusSocket& push);
    void ShowTitlesAndButtons();
    void ShowWallet();
    void ReelsEnd();
    void IdleLoop();
    void WinAnimationStart();
    void ShowWonTitle(std::int64_t amount);
    void BlendBackgrounds(bool active);
    void PlayTrack(const char* name);
    void StopListening();
    platform::engine::Routine HintRoutine();
    platform::engine::Routine BlendRoutine(bool active);
    platform::engine::Routine WonFadeRoutine();

    std::string _currentAnimation;
    bool _isInit = false;
    bool _isActive = false;
    bool _firstHint = true;
    std::int64_t lastWon = 0;
    platform::engine::RoutineHandle _blend;
    platform::engine::RoutineHandle _wonFade;
    platform::engine::Subscription _spinBotUpdate;
    platform::engine::Subscription _userUpdated;
    platform::engine::Subscription _reelsCompleted;
    platform::engine::Subscription _statusUpdate;
};

}  // namespace features::lobby::SpinBot
