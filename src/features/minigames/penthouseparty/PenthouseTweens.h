#pragma once
// The penthouse views' slides (namespace features::minigames::PenthouseParty): one coordinate
// of an object's anchored position, the other kept, with the object as the tween's target.

#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::PenthouseParty {

platform::tween::TweenHandle MoveX(platform::engine::Object& object, double x, double seconds);
platform::tween::TweenHandle MoveY(platform::engine::Object& object, double y, double seconds);
// Puts the coordinate at once.
void PlaceX(platform::engine::Object& object, double x);
void PlaceY(platform::engine::Object& object, double y);

}  // namespace features::minigames::PenthouseParty
