#pragma once
// The dice board's small tweens (namespace features::minigames::TreasureQuest): an object's
// anchored position and a canvas group's alpha, each with the object (or group) as target, so
// Tweens::Kill of it stops them.

#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::TreasureQuest {

platform::tween::TweenHandle MoveAnchored(platform::engine::Object& object,
                                          platform::engine::Vector2 to, double seconds);
platform::tween::TweenHandle FadeGroup(platform::ui::CanvasGroup& group, double to, double seconds);

}  // namespace features::minigames::TreasureQuest
