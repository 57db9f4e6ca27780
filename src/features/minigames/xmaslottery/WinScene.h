#pragma once
// XmasLottery::WinScene: the draw's win scene (namespace features::minigames::XmasLottery).
// The celebration "animation" plays once; at its end the prize shows with its child
// animations, and timeBeforeClose + 0.5 s later the user-actions event reloads the session and
// its teaser and the scene closes.
//
// Rules: main thread only. The fields are set by the scene template.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace platform::engine {
class Object;
}

namespace features::minigames::XmasLottery {

class WinScene : public core::scenes::SceneController {
public:
    static constexpr double CloseMargin = 0.5;

    // --- Set in the scene template
    platform::engine::Ref<platform::device::SkeletonAnimation> winAnimation;
    platform::engine::Ref<platform::engine::Object> rewardImg;
    double timeBeforeClose = 3;

    void OnAnimationComplete();
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _completed;
};

}  // namespace features::minigames::XmasLottery
