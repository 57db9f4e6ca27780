#pragma once
// AspectRatioFitter: keeps its rect at a width-to-height ratio.
//
//   auto& fit = picture.AddComponent<AspectRatioFitter>();
//   fit.SetAspectRatio(16.0 / 9.0);
//   fit.SetAspectMode(AspectMode::FitInParent);          // largest 16:9 box inside the parent
//
// Modes: None; WidthControlsHeight (height = width / ratio); HeightControlsWidth (width =
// height x ratio); FitInParent and EnvelopeParent (stretch anchors, centred, the largest box
// inside the parent or the smallest covering it).
// Rules: main thread only. Applies at once when enabled, when a setting changes and when
// its rect's size changes, and again in the layout passes. Ratios at or below 0 are refused.

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
};

class AspectRatioFitter : public engine::Component, public ILayoutSelfController {
public:
    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode);
    double AspectRatio() const { return _ratio; }
    void SetAspectRatio(double ratio);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    // Applies the ratio now.
    void UpdateRect();

protected:
    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

private:
    AspectMode _mode = AspectMode::None;
    double _ratio = 1;
    bool _updating = false;
};

}  // namespace platform::ui
