#pragma once
// ImageFX: plays a repeating material effect (glow, flash, shine) on the image of its own
// object, with random spread of each play's length and of the gaps between plays.
//
//   auto& fx = badge.AddComponent<ImageFX>();
//   fx.effect = ImageFX::Effect::Shine;
//   fx.loops = -1;              // endless
//   fx.delay = 2;               // two seconds between plays
//
// With tweenOnAwake it plays whenever its object is enabled. One play starts the effect on
// the image for a length of duration +- duration x durationFluctuation / 2; the next starts
// after that length (twice for yoyo) plus a gap of delay +- delay x delayFluctuation / 2.
// Disabling stops the routine (a running effect finishes); destroying also stops the
// image's effect at once.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
}

namespace ui {

class ImageFX : public platform::engine::Component {
public:
    enum class Effect { Glow = 0, Flash = 1, Shine = 2, GlowSoftMask = 3, FlashSoftMask = 4 };

    // --- Set in the scene
    Effect effect = Effect::Glow;
    bool tweenOnAwake = true;
    float duration = 1;
    float durationFluctuation = 0;
    float initialDelay = 0;
    float delay = 0;
    float delayFluctuation = 0;
    float direction = 0;
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;
    // -1: endless.
    int loops = 1;
    platform::tween::LoopType loopType = platform::tween::LoopType::Restart;
    float target = 1;

    // Restarts the routine (only while the object is active in the hierarchy).
    void Play();
    void Play(float newDuration);
    // Stops the routine and the image's running effect, letting it finish when asked.
    void Stop(bool waitForComplete);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::engine::Routine PlayRoutine();
    void StartEffect(float length);

    platform::ui::Image* _img = nullptr;
    platform::engine::RoutineHandle _routine;
};

}  // namespace ui
