#pragma once
// Greying of loyalty pictures (namespace features::progression::Loyalty): a locked benefit or
// an inactive carousel card is drawn grey; FadeFromGrey brings its own colours back.
//
//   FadeFromGrey(icon, 1.0, platform::tween::Ease::OutQuad);
//
// Rules: main thread only; the tweens target the graphic and end with it.

#include "platform/tween/Ease.h"

namespace platform::ui {
class Graphic;
}

namespace features::progression::Loyalty {

inline constexpr double GreyLevel = 0.45;

void SetGrey(platform::ui::Graphic& graphic);
void FadeFromGrey(platform::ui::Graphic& graphic, double seconds,
                  platform::tween::Ease ease = platform::tween::Ease::OutQuad);
void FadeToGrey(platform::ui::Graphic& graphic, double seconds,
                platform::tween::Ease ease = platform::tween::Ease::OutQuad);

}  // namespace features::progression::Loyalty
