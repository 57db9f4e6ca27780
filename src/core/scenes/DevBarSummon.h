#pragma once
// DevBarSummon: opens and closes the developer bar (namespace core::scenes). It sits on the
// boot object for the life of the process and reads the input each frame, in development
// builds only; a release build never opens the bar.
//
// Gesture: four fingers down start it; at the first finger that ends, when four touches are
// still reported and none of the four moved down on the screen, the scene "DevBar" is
// unloaded when loaded and loaded additively otherwise. Fewer than four touches at that
// moment end the gesture without effect.
// Key chord: while left Alt, F and 4 are held, "DevBar" is loaded when it is not.
//
// Rules: main thread only. A load still under way is not started again.

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class SceneOperation;
}

namespace core::scenes {

class DevBarSummon : public platform::engine::Component {
public:
    static constexpr int GestureTouches = 4;

protected:
    void Update() override;

private:
    void FollowGesture();
    void FollowKeys();
    void Toggle();
    void Open();
    bool Loading() const;

    bool _touchy = false;
    std::array<platform::engine::Vector2, GestureTouches> _touchStarts{};
    std::shared_ptr<platform::engine::SceneOperation> _load;
};

}  // namespace core::scenes
