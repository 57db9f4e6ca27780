#pragma once
// ProgressFiller: a lighter masked fill (namespace ui). The component's own rect is the mask;
// its child `filler` holds the fill image. Setting Progress slides the mask and moves the
// filler back by the same amount, so the fill stays in place on screen while more or less of
// it shows.
//
//   auto& fill = maskObject.AddComponent<ProgressFiller>();
//   fill.filler = &fillImageObject;       // set in the scene
//   fill.SetProgress(0.4f);               // mask x = 0.4w - w, filler x = w - 0.4w
//
// With w the width of the component's own rect and p the value (not clamped), the
// component's anchored x becomes w * p - w and the filler's w - w * p; both keep their y.
// Waking changes nothing: only the setter repositions.
//
// Rules: main thread only. The filler is held weakly.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace ui {

class ProgressFiller : public platform::engine::Component {
public:
    // --- Set in the scene
    float progress = 0;
    platform::engine::Ref<platform::engine::Object> filler;

    float Progress() const { return progress; }
    // Stores the value and repositions.
    void SetProgress(float value);
    void Reposition();
};

}  // namespace ui
