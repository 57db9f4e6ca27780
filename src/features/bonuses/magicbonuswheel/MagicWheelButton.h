#pragma once
// MagicWheelButton: the wheel button of the teasers, turning while the wheel is collectable and
// otherwise counting down to the next claim (namespace features::bonuses::MagicBonusWheel).
//
// While shown it follows the feature's Updated: the state is Collectable while IsCollectAble,
// else Upgradable while ReduceTimeEnabled, else Waiting. Collectable turns wheelBg at time
// scale 3 and shows `collectable` (a change restarts the "activate" tweens on `wheel`); the
// other two stop the turning, restart "deactivate" on a change and run the timer, which writes
// TimeUntilCollect into timerText once a second and, at zero, forces one session reload and
// stops (the new state arrives with that heartbeat). An answer that leaves NextCollectAble
// where it was (a claim due this very second) finds the timer at zero again: it stops without
// another reload, so one instant forces at most one. Upgradable also shows `upgrade`.
// ClickWheel: Collectable opens the wheel (in every scene); Waiting and Upgradable toggle
// waitPopup and videoPopup outside the play scene. OnTapReduceTimeButton starts a rewarded
// video of the placement Reduction; the feature sends "video/magicWheel" on its success.
//
// Rules: main thread only. The turning tween, the timer and the subscription end when the
// button is hidden.

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class Popup;
}

namespace features::bonuses::MagicBonusWheel {

class Feature;

class MagicWheelButton : public platform::engine::Component {
public:
    enum class WheelState : std::int32_t {
        Waiting = 0,
        Upgradable = 1,
        Collectable = 2,
        NotSet = 3
    };

    static constexpr double TurnSeconds = 10;
    static constexpr double CollectableTimeScale = 3;

    // --- Set in the scene
    platform::engine::Object* wheel = nullptr;
    platform::engine::Object* collectable = nullptr;
    platform::engine::Object* wheelBg = nullptr;
    foundation::SkinableText* timerText = nullptr;
    platform::engine::Object* upgrade = nullptr;
    ui::Popup* videoPopup = nullptr;
    ui::Popup* waitPopup = nullptr;

    void UpdateUI(Feature& feature);
    void ClickWheel();
    void OnTapReduceTimeButton();

    WheelState State() const { return _state; }
    bool TimerActive() const { return _timerActive; }
    double TurnTimeScale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTimer(bool on);
    platform::engine::Routine TimerRoutine();
    void RestartTweens(const char* id);

    WheelState _state = WheelState::NotSet;
    bool _timerActive = false;
    // The NextCollectAble whose zero forced the last reload; kept while hidden, as it belongs to
    // the feature's data.
    std::optional<std::chrono::system_clock::time_point> _reloadedFor;
    platform::tween::TweenHandle _turning;
    platform::engine::RoutineHandle _timer;
    platform::engine::Subscription _updated;
};

}  // namespace features::bonuses::MagicBonusWheel
