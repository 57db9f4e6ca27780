#pragma once
// The two value animations the chest's views use (namespace
// features::collection::VovedaroChest): a canvas group's fade and a rect's move to a height, each
// targeting the object so that it stops with it.

#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace features::collection::VovedaroChest {

platform::tween::TweenHandle Fade(platform::ui::CanvasGroup& group, double to, double seconds);
// Moves the anchored position's height to y.
platform::tween::TweenHandle MoveToY(platform::ui::RectTransform& rect, double y, double seconds);

}  // namespace features::collection::VovedaroChest
