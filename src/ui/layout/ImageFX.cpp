/*
 * Runs a material effect on an image as a timed series of plays. Play replaces the current routine
 * with a new one, which waits out the initial delay, draws a length and a gap per play, starts the
 * effect and sleeps until the next is due. The image is looked up once in Awake, and the code that
 * uses it tolerates its absence.
 */
#include "ui/layout/ImageFX.h"

#include <limits>

#include "foundation/assets/ImgFX.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"

namespace ui {
namespace {

// base - base x fluctuation / 2 + a uniform value in [0, base x fluctuation].
float Fluctuated(float base, float fluctuation) {
    // A base of 2 with fluctuation 0.5 has a spread of 1, so the result lies between 1.5 and 2.5.
    // A zero spread returns the base without drawing a random number.
    const double spread = static_cast<double>(base) * fluctuation;
    if (spread == 0) {
        return base;
    }
    return static_cast<float>(base - spread / 2 + platform::engine::Random::Range(0.0, spread));
}

}  // namespace

using foundation::ImgFX;
using platform::tween::LoopType;

void ImageFX::Awake() {
    _img = GetObject().GetComponent<platform::ui::Image>();
}

void ImageFX::OnEnable() {
    if (tweenOnAwake) {
        Play();
    }
}

void ImageFX::OnDestroy() {
    StopRoutine(_routine);
    if (_img) {
        ImgFX::StopFX(_img, false);
    }
}

void ImageFX::Play(float newDuration) {
    // The new duration overwrites the field, so later plays without an argument use it too.
    duration = newDuration;
    Play();
}

void ImageFX::Play() {
    // The old routine is stopped first, since two running at once would both start effects on the
    // same image. On an inactive object this leaves nothing running.
    StopRoutine(_routine);
    if (GetObject().ActiveInHierarchy()) {
        _routine = StartRoutine(PlayRoutine());
    }
}

void ImageFX::Stop(bool waitForComplete) {
    StopRoutine(_routine);
    if (_img) {
        ImgFX::StopFX(_img, waitForComplete);
    }
}

platform::engine::Routine ImageFX::PlayRoutine() {
    if (initialDelay > 0) {
        co_await platform::engine::WaitForSeconds{initialDelay};
    }
    // A count of 0 gives no plays. In the endless case play stays below the int maximum, so play +
    // 1 cannot overflow.
    const int plays = loops == -1 ? std::numeric_limits<int>::max() : loops;
    for (int play = 0; play < plays; ++play) {
        const float length = Fluctuated(duration, durationFluctuation);
        const float gap = Fluctuated(delay, delayFluctuation);
        StartEffect(length);
        // No wait follows the last play, so the routine ends as soon as that effect has started.
        if (play + 1 < plays) {
            const bool yoyo = loopType == LoopType::Yoyo;
            // A yoyo play runs out and back: length 1 with gap 0.5 waits 2.5 seconds, against 1.5
            // for the other loop types.
            co_await platform::engine::WaitForSeconds{(yoyo ? 2.0 * length : length) + gap};
        }
    }
}

void ImageFX::StartEffect(float length) {
    if (!_img) {
        return;
    }
    // Two tween loops make up one yoyo play, matching the doubled wait in PlayRoutine.
    const int tweenLoops = loopType == LoopType::Yoyo ? 2 : 1;
    switch (effect) {
        case Effect::Glow:
            ImgFX::Glow(*_img, length, target, ease, tweenLoops, LoopType::Yoyo);
            break;
        case Effect::Flash:
            ImgFX::Flash(*_img, length, target, ease);
            break;
        case Effect::Shine:
            ImgFX::Shine(*_img, length, target, direction, ease, tweenLoops, loopType);
            break;
        case Effect::GlowSoftMask:
            ImgFX::GlowSoftMask(*_img, length, target, ease, tweenLoops, loopType);
            break;
        case Effect::FlashSoftMask:
            ImgFX::FlashSoftMask(*_img, length, target, ease);
            break;
    }
}

}  // namespace ui
