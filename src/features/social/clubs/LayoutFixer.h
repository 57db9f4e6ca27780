#pragma once
// Clubs::LayoutFixer: settles the layout groups below a card whose texts changed
// (namespace features::social::Clubs). FixMyLayouts, only while the object is active in the
// hierarchy, waits 10 frames, then lays out every layout group among the children (inactive
// ones included) horizontally and then vertically, and marks its own rect for a rebuild.
//
// Rules: main thread only. The wait is a routine of this component.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class LayoutGroup;
}

namespace features::social::Clubs {

class LayoutFixer : public platform::engine::Component {
public:
    static constexpr int WaitFrames = 10;

    void FixMyLayouts();
    std::vector<platform::ui::LayoutGroup*> LayoutGroups() const;

private:
    platform::engine::Routine FixLater();
};

}  // namespace features::social::Clubs
