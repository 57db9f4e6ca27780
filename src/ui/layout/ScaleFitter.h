#pragma once
// ScaleFitter: scales its object uniformly so that its height matches its parent's, plus
// overScale: s = parent height / own height + overScale on all three axes. Nothing happens
// while either height is 0. Applied when enabled and when it starts.

#include "platform/engine/Component.h"

namespace ui {

class ScaleFitter : public platform::engine::Component {
public:
    enum class ScaleMode { ParentHeightControlsScale = 0 };

    // --- Set in the scene
    ScaleMode scaleMode = ScaleMode::ParentHeightControlsScale;
    float overScale = 0;

    void Rescale();

protected:
    void OnEnable() override { Rescale(); }
    void Start() override { Rescale(); }
};

}  // namespace ui
