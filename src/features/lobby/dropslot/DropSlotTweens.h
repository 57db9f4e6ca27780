#pragma once
// Small tween helpers of the drop popup (namespace features::lobby::DropSlot).
//
//   RestartTweens(header);                  // every TweenAnimation under the object, restarted
//   Bounce(window, 0.95, 0.4, 0.6);         // scale to 0.95 (in-back), back to 1 (out-back)
//
// Rules: main thread only; nothing without a running loop.

namespace platform::engine {
class Object;
}

namespace features::lobby::DropSlot {

void RestartTweens(platform::engine::Object& root);
void Bounce(platform::engine::Object& object, double scale, double outSeconds, double backSeconds);

}  // namespace features::lobby::DropSlot
