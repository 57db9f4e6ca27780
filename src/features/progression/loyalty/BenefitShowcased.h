#pragma once
// BenefitShowcased: a benefit tile of the tier-up popup (namespace
// features::progression::Loyalty). It turns its icon grey once filled; the popup's showcase
// colours it again (Colorize) and lifts it above its neighbours while it is enlarged
// (RenderOrder, the sorting order of its canvas).
//
// Rules: main thread only.

#include "features/progression/loyalty/Benefit.h"

namespace platform::ui {
class Canvas;
}

namespace features::progression::Loyalty {

class BenefitShowcased : public Benefit {
public:
    // --- Set in the scene
    platform::ui::Canvas* canvas = nullptr;

    int RenderOrder() const;
    void SetRenderOrder(int order);
    // Fades the icon from grey in 1 s (ease out-quad).
    void Colorize();
    // Unlocked or with a percentage above 0.
    bool WorthShowing() const { return Unlocked() || Percent() != 0; }

protected:
    void OnFilled() override;

private:
    int _renderOrder = 0;
};

}  // namespace features::progression::Loyalty
