#pragma once
// LevelUpScene: the popup "chipolymp/scenes/level_up_layer" for a climbed step (parameter
// "data", a StageUpResponse) (namespace features::leagues::ChipOlymp): after 1 second the
// reached and the next target count up in 1 second, the check mark grows in when the first is
// done; after 1.4 seconds the reward counts up, then the collect button grows in.
//
// Every close of the popup claims the reward (0 without "data"): a tap on collect claims and
// closes, so its claim goes twice, and the second, identical while the first is in flight, is
// dropped by the request layer.
//
// Rules: main thread only. The counters are the scene's own and end with it.

#include <cstdint>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}

namespace features::leagues::ChipOlymp {

class LevelUpScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> targetText;
    platform::engine::Ref<foundation::SkinableText> nextTargetText;
    platform::engine::Ref<foundation::SkinableText> bonusText;
    platform::engine::Ref<platform::engine::Object> checkMark;
    platform::engine::Ref<platform::engine::Object> collectButton;

    std::int64_t WinAmount() const { return _winAmount; }
    void OnTapCollect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void Claim();

    std::int64_t _winAmount = 0;
    platform::engine::Vector3 _checkMarkScale{1, 1, 1};
    std::vector<platform::tween::TweenHandle> _tweens;
};

}  // namespace features::leagues::ChipOlymp
