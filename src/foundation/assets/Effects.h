#pragma once
// Effects: flight animations of chips and other objects on curved, tweened paths (namespace
// foundation). Chips come from the pool with tag "chip" of the pooler in use
// (AddressableObjectPooler) and go back to it when they land.
//
//   Effects::ChipFly(from, to, /*flyLinear=*/false, /*scale=*/true);
//   Effects::ChipsStream(from, to, 0.5f, 1.2f, false);            // 50 chips over 1.2 s
//   Effects::ChipsStreamFromSpread(panelRect, to, 1, 2, false, true);   // 500 chips
//   Effects::GameObjectFly(coin, from, to, [] { ... }, true);
//
// A flight over the distance d takes t = 0.125 x d seconds along a Catmull-Rom path (world
// space, ease in-out-quad) through one control point: the midpoint moved by a random offset
// within +-r/2 on x and y (r = 0.25 x d), and, for a curved flight, moved again by r along the
// normalised cross product of the start and end positions (to one side when the flight goes
// right, to the other when it goes left). A chip also spins (a random start angle about z,
// then (a x t, 0, b x t) degrees added over the flight, a in [360, 719], b in [0, 179]) and,
// with scale, grows from 0.1 to its scale and back. A reused chip that is still flying stops
// its old flight first. Streams start chips as a tween from 0 to 1 passes (default ease):
// floor(p x count) chips are out at progress p.
//
// Positions are world positions. Random numbers come from platform::engine::Random.
// Rules: main thread only; tween callbacks run in the frame loop.

#include <functional>

#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}

namespace foundation {

class Effects {
public:
    using Vector3 = platform::engine::Vector3;

    static constexpr const char* ChipTag = "chip";

    static void ChipFly(Vector3 startPos, Vector3 endPos, bool flyLinear, bool scale);
    // amount clamped to 0..1 times 100 chips.
    static void ChipsStream(Vector3 startPos, Vector3 endPos, float amount, float transferTime,
                            bool flyLinear);
    // amount clamped to 0..1 times 500 chips, each from a random x on the top edge of the
    // rectangle (its world corners at the time of the call).
    static void ChipsStreamFromSpread(const platform::ui::RectTransform& startContainer,
                                      Vector3 endPos, float amount, float transferTime,
                                      bool flyLinear, bool scale);
    // Flies the object itself (always curved); with scale it swells to 4 times its scale and
    // back. onEndCallback runs when the path completes.
    static void GameObjectFly(platform::engine::Object& objectToFly, Vector3 startPos,
                              Vector3 endPos, std::function<void()> onEndCallback, bool scale);
};

}  // namespace foundation
