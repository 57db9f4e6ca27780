#pragma once
// SpriteSheetAnimator: flip-book animation of the UI image on the same object (namespace
// foundation): the frames of a sprite array one after another at Fps frames per second, once
// or looping, forwards or backwards.
//
//   auto& coin = object.AddComponent<SpriteSheetAnimator>();   // next to an Image
//   coin.SetSpritesheet(frames);                                // shows frame 0
//   coin.SetFps(24);
//   coin.onAnimationFinished.Subscribe([] { ... });
//   coin.Animate(false);                                        // from frame 0
//   coin.StopAnimation(true);                                   // back to frame 0
//
// The forward routine shows each frame for 1/Fps seconds of game time; the frame count is
// read again before every frame, so frames replaced meanwhile take effect. An empty array is
// waited on in steps of 0.1 s (frames still loading join this way); a missing array (nullopt)
// switches looping off and ends the animation. Every routine that ends raises
// onAnimationFinished; StopAnimation and disabling the object end it without the event.
// Enabling the object starts it from frame 0 when animateOnAwake is set.
//
// Rules: main thread only; the routines run on this component. Fps below 1 counts as 1.

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Image;
}

namespace foundation {

class SpriteSheetAnimator : public platform::engine::Component {
public:
    using Frames = std::optional<std::vector<platform::ui::SpriteRef>>;

    // --- Set in the scene
    // The frames; an empty array by default, nullopt for none.
    Frames spritesheet = std::vector<platform::ui::SpriteRef>{};
    bool animateOnAwake = true;
    bool autoSetNativeSize = false;
    // Raised when a routine ends.
    platform::engine::Event<> onAnimationFinished;

    // --- Frames
    const Frames& Spritesheet() const { return spritesheet; }
    // Shows frame 0 (or the last frame once after ShowLastFrame) of a non-empty array; does
    // not start or stop the routine.
    void SetSpritesheet(Frames frames);

    // --- Playing
    bool IsPlaying() const { return _isPlaying; }
    int Fps() const { return _fps; }
    void SetFps(int fps) { _fps = fps; }
    // Frame count / Fps; 1 without a frame array.
    float PlayTime() const;
    bool IsLooping() const { return _isLooping; }
    // Switching looping on while it is off restarts from frame 0 when animateOnAwake is set.
    void SetIsLooping(bool looping);
    // The image on this object, looked up on first use.
    platform::ui::Image* Img();

    // Stops every routine of this component and plays forwards, from the frame last shown
    // (modulo the count) or from frame 0.
    void Animate(bool startFromLastPlayingFrame);
    void AnimateBackwards();
    void EditorAnimate() { Animate(false); }
    // Stops without raising onAnimationFinished; with resetToFirstFrame shows frame 0.
    void StopAnimation(bool resetToFirstFrame);
    // Shows the last frame now, or on the next SetSpritesheet when no frames are there yet.
    void ShowLastFrame();
    void SetSprite(const platform::ui::SpriteRef& sprite);

    // Index of the frame last shown by the forward routine.
    int CurrentFrame() const { return _currentFrame; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::engine::Routine AnimateRoutine();
    platform::engine::Routine AnimateBackwardsRoutine();
    double FrameSeconds() const;
    void Finish();

    int _fps = 15;
    bool _isLooping = true;
    bool _isPlaying = false;
    platform::engine::Ref<platform::ui::Image> _img;
    bool _showLastFrameRequest = false;
    bool _startFromLastPlayingFrame = false;
    int _currentFrame = 0;
};

}  // namespace foundation
