#pragma once
// ProgressBar: shows a value from 0 to 1 by sliding a filler inside a mask, with an optional
// label beside it that reads as a percentage or as a custom text (namespace ui). The loading
// screen, the level in the top bar, progress teasers and challenges use it.
//
//   auto& bar = object.AddComponent<ProgressBar>();
//   bar.filler = &fillObject;                // set in the scene: the sliding fill
//   bar.progressText = &label;               // optional label
//   bar.SetProgress(0.25f);                  // first value: shown at once
//   bar.SetProgress(0.8f);                   // later values: eased move over MoveSpeed seconds
//   bar.SetShowPercent(false);
//   bar.SetProgressText("3 / 5");
//
// Drawing. The shown value p (clamped to 0..1) maps onto the fill range preProgress ..
// postProgress: q = pre + (post - pre) * p. With w the filler's own width the filler's anchored
// x becomes q * w - w (y kept): at q = 1 it sits at its rest position, at q = 0 it is shifted
// left by its full width, and the mask around the bar clips it: the first value gives the
// filler's parent a mask when the scene put none there. With ShowPercent the label reads
// "{0}%" of ProgressInPercent; otherwise an empty custom text clears the label and a custom
// text stays as SetProgressText wrote it.
//
// Moves. The first value set goes through Initialize and is drawn at once (and again one frame
// later, once the layout has settled). Every later value first completes a move still running
// (the bar jumps to that move's target), then eases from the current value to the new one
// (clamped) with InOutQuad over MoveSpeed seconds, drawing at every step. Destroying the bar
// completes a running move. The display is drawn again when the bar's rect changes size.
//
// Rules: main thread only. The filler and the label are held weakly.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace ui {

class ProgressBar : public platform::engine::Component {
public:
    // --- Set in the scene
    // Current value, 0 to 1.
    float progress = 1;
    // Fill positions that the values 0 and 1 map to.
    float preProgress = 0;
    float postProgress = 1;
    bool showPercent = true;
    // The object whose rect is the sliding fill.
    platform::engine::Ref<platform::engine::Object> filler;
    // The label; may be empty.
    platform::engine::Ref<foundation::SkinableText> progressText;

    ~ProgressBar() override;

    // --- Value
    float Progress() const { return progress; }
    // The first value goes through Initialize; later ones move the bar (see the header).
    void SetProgress(float value);
    // Marks the bar initialised, takes the clamped value, draws it now and, when active and
    // enabled, once more one frame later.
    void Initialize(float initialValue);
    bool IsInitialized() const { return _initialized; }
    // The clamped value times 100, rounded down.
    int ProgressInPercent() const;

    // --- Display
    const std::string& ProgressText() const { return _progressText; }
    // Stores the custom text and writes it to the label at once.
    void SetProgressText(std::string text);
    bool ShowPercent() const { return showPercent; }
    void SetShowPercent(bool value);
    // Duration of a move in seconds.
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float seconds) { _moveSpeed = seconds; }
    // The skinned image on the filler (features put effects on it); nullptr without one.
    foundation::SkinableImage* FillerImage() const;
    // Draws the current value.
    void UpdateProgress();

    // The move now running (an empty handle when none).
    const platform::tween::TweenHandle& ProgressTween() const { return _progressTween; }

protected:
    void OnRectTransformDimensionsChange() override { UpdateProgress(); }
    void OnDestroy() override;

private:
    void ClipFiller();
    void CompleteRunningMove();

    bool _initialized = false;
    platform::tween::TweenHandle _progressTween;
    float _moveSpeed = 1;
    std::string _progressText;
};

// A bar drawn with a sliced filler; the same behaviour as ProgressBar.
class SlicedProgressBar : public ProgressBar {};

}  // namespace ui
