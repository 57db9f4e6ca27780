#pragma once
// BodyPage: one page of the first daily login bonus main layer's body (namespace
// features::bonuses::DailyLoginBonus): its canvas group and its place in the sliding container
// (the anchored x of its rect).

#include "platform/engine/Component.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::bonuses::DailyLoginBonus {

class BodyPage : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::CanvasGroup* canvasGroup = nullptr;

    // Where the container stands to show this page: minus the page's anchored x.
    double ScreenPosition() const;
};

}  // namespace features::bonuses::DailyLoginBonus
