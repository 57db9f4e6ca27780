#pragma once
// ContentSizeFitter: sizes its own rect to the layout sizes of what it holds (its text, or
// the layout group on the same object).
//
//   auto& fit = content.AddComponent<ContentSizeFitter>();
//   fit.SetVerticalFit(FitMode::PreferredSize);        // height = the group's preferred height
//
// Per axis: Unconstrained leaves the size alone; MinSize and PreferredSize set it (with the
// current anchors) to LayoutUtility's min or preferred size of the object.
// Rules: main thread only. Runs in the layout passes (a self controller); changes of its
// settings and of its rect's size mark the layout for rebuild.

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public engine::Component, public ILayoutSelfController {
public:
    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override {
        if (IsActiveAndEnabled()) {
            SetDirty();
        }
    }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace platform::ui
