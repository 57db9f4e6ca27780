#pragma once
// Notcher: moves or widens its object once, when it wakes, to make room for a display
// notch of the device (35 units with a cutout, 0 without). "Add" modifiers act only with
// a notch, "Reduce" ones only without one (where the width is 0, so they change nothing);
// with resetRight the right offset becomes 0 afterwards on every device.
//
// The notch comes from the root object's Device component; before one exists a cutout the
// screen reports counts.

#include "platform/engine/Component.h"

namespace ui {

class Notcher : public platform::engine::Component {
public:
    enum class Modifier {
        ReduceLayoutMinWidth = 0,
        ReduceAnchoredPositionX = 1,
        ReduceOffsetMinX = 2,
        AddLayoutMinWidth = 3,
        AddAnchoredPositionX = 4,
        AddOffsetMinX = 5,
        AddStretchedLeft = 6,
        AddPaddingLeft = 7,
        StretchWidth = 8,
    };

    // --- Set in the scene
    Modifier targetModifier = Modifier::ReduceLayoutMinWidth;
    bool resetRight = false;

protected:
    void Awake() override;

private:
    void Apply(bool hasNotch, double width);
};

}  // namespace ui
