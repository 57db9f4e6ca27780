#pragma once
// LayoutDivider: sizes its layout element to a share of its parent's rectangle, once when it
// starts (namespace features::profile::ProfileV2).
//
// Rules: main thread only. Nothing happens while the parent has no size or the object no
// layout element.

#include "platform/engine/Component.h"

namespace features::profile::ProfileV2 {

class LayoutDivider : public platform::engine::Component {
public:
    // --- Set in the scene
    float percentage = 0.5f;

    void CalculatePreferredSize();

protected:
    void Start() override { CalculatePreferredSize(); }
};

}  // namespace features::profile::ProfileV2
