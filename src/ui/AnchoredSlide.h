#pragma once
// Anchored slides: moving a rectangle along one axis of its anchored position, the other axis
// kept (namespace ui). Bars and strips that slide in and out of the screen use them.
//
//   ui::SlideAnchoredY(topBar, 0, 1.0).SetSnapping();   // down into view over one second
//
// The tween targets the rectangle, so it stops when the rectangle's object goes.

#include "platform/tween/Tweens.h"

namespace platform::ui {
class RectTransform;
}

namespace ui {

platform::tween::TweenHandle SlideAnchoredX(platform::ui::RectTransform& rect, double x,
                                            double seconds);
platform::tween::TweenHandle SlideAnchoredY(platform::ui::RectTransform& rect, double y,
                                            double seconds);

}  // namespace ui
