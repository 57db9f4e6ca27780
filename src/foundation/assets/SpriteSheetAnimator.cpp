/*
 * Plays an optional array of frames on an image through coroutines that show a frame, wait out its
 * duration and move on. Starting either direction first stops the running routine, so the two
 * never compete for the image. Both read the frame array, the rate and the looping flag again as
 * they go, which lets the setters act on a running animation. A routine that runs to its end
 * passes through Finish; a stopped one does not.
 */
#include "foundation/assets/SpriteSheetAnimator.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace foundation {

using platform::engine::Routine;
using platform::engine::WaitForSeconds;

namespace {

constexpr double kEmptyFramesWait = 0.1;

}  // namespace

void SpriteSheetAnimator::SetSpritesheet(Frames frames) {
    spritesheet = std::move(frames);
    if (spritesheet && !spritesheet->empty()) {
        SetSprite(_showLastFrameRequest ? spritesheet->back() : spritesheet->front());
    }
    // Used up by this call even when the new array is empty or missing.
    _showLastFrameRequest = false;
}

float SpriteSheetAnimator::PlayTime() const {
    if (!spritesheet) {
        return 1;
    }
    // The casts keep the fraction: 20 frames at 15 per second give about 1.33 s.
    return static_cast<float>(spritesheet->size()) / static_cast<float>(_fps);
}

void SpriteSheetAnimator::SetIsLooping(bool looping) {
    if (looping && !_isLooping && animateOnAwake) {
        Animate(false);
    }
    _isLooping = looping;
}

platform::ui::Image* SpriteSheetAnimator::Img() {
    if (!_img) {
        _img = GetObject().GetComponent<platform::ui::Image>();
    }
    return _img.Get();
}

void SpriteSheetAnimator::Animate(bool startFromLastPlayingFrame) {
    StopAllRoutines();
    _startFromLastPlayingFrame = startFromLastPlayingFrame;
    StartRoutine(AnimateRoutine());
}

void SpriteSheetAnimator::AnimateBackwards() {
    StopAllRoutines();
    StartRoutine(AnimateBackwardsRoutine());
}

void SpriteSheetAnimator::StopAnimation(bool resetToFirstFrame) {
    StopAllRoutines();
    // A stopped routine never reaches Finish, so the flag is cleared here.
    _isPlaying = false;
    if (resetToFirstFrame && spritesheet && !spritesheet->empty()) {
        SetSprite(spritesheet->front());
    }
}

void SpriteSheetAnimator::ShowLastFrame() {
    if (spritesheet && !spritesheet->empty() && Img()) {
        SetSprite(spritesheet->back());
    } else {
        // Also taken when frames exist but the image does not.
        _showLastFrameRequest = true;
    }
}

void SpriteSheetAnimator::SetSprite(const platform::ui::SpriteRef& sprite) {
    if (auto* image = Img()) {
        image->SetSprite(sprite);
        if (autoSetNativeSize) {
            image->SetNativeSize();
        }
    }
}

double SpriteSheetAnimator::FrameSeconds() const {
    return 1.0 / std::max(_fps, 1);
}

void SpriteSheetAnimator::Finish() {
    // Cleared before the event, so a handler that asks IsPlaying gets false.
    _isPlaying = false;
    onAnimationFinished.Raise();
}

Routine SpriteSheetAnimator::AnimateRoutine() {
    _isPlaying = true;
    do {
        if (!spritesheet) {
            _isLooping = false;
            break;
        }
        std::size_t first = 0;
        if (_startFromLastPlayingFrame) {
            if (!spritesheet->empty()) {
                // The modulo keeps the start inside an array that has shrunk: last frame 7 with 5
                // frames now starts at 2.
                first = static_cast<std::size_t>(std::max(_currentFrame, 0)) % spritesheet->size();
            }
            // Applies to the first pass only; later loops begin at frame 0.
            _startFromLastPlayingFrame = false;
        }
        bool shown = false;
        for (std::size_t i = first; spritesheet && i < spritesheet->size(); ++i) {
            if (!Img()) {
                continue;
            }
            SetSprite((*spritesheet)[i % spritesheet->size()]);
            _currentFrame = static_cast<int>(i);
            shown = true;
            co_await WaitForSeconds{FrameSeconds()};
        }
        // A pass that showed nothing (no frames yet, or no image) waits, so that a looping
        // animation never spins inside one frame.
        if (!shown && spritesheet && (spritesheet->empty() || _isLooping)) {
            co_await WaitForSeconds{kEmptyFramesWait};
        }
    } while (_isLooping);
    Finish();
}

Routine SpriteSheetAnimator::AnimateBackwardsRoutine() {
    _isPlaying = true;
    do {
        if (!spritesheet) {
            _isLooping = false;
            break;
        }
        // The start index comes from the count at the beginning of the pass. If 8 frames become 3
        // meanwhile, index 5 wraps to frame 2.
        for (auto i = static_cast<std::ptrdiff_t>(spritesheet->size()) - 1;
             i >= 0 && spritesheet && !spritesheet->empty(); --i) {
            if (Img()) {
                SetSprite((*spritesheet)[static_cast<std::size_t>(i) % spritesheet->size()]);
            }
            co_await WaitForSeconds{FrameSeconds()};
        }
        if (spritesheet && spritesheet->empty()) {
            // Without this wait a looping pass over an empty array would repeat without ever
            // yielding.
            co_await WaitForSeconds{kEmptyFramesWait};
        }
    } while (_isLooping);
    Finish();
}

void SpriteSheetAnimator::OnEnable() {
    if (animateOnAwake) {
        Animate(false);
    }
}

void SpriteSheetAnimator::OnDestroy() {
    _isLooping = false;
    _isPlaying = false;
}

}  // namespace foundation
