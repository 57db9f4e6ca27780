#pragma once
// VovedaroWheel::WheelScene: the overlay "vovedarowheel/scenes/wheelscene" that spins the
// wheel for one kind and rarity (namespace features::collection::VovedaroWheel). Offers stay
// blocked while it exists. The darkener fades from opaque to its own opacity in 0.5 s, after
// 0.2 s; the stars show for tokens, the chips for R7. The committed spin's start sends
// "vovedaro-wheel/use"; the reward popup opens once the spin has stopped and that call has answered
// with a prize, whichever comes last. A failed call logs and goes back to the inventory.
//
// Parameters: "wheelType" (CreditType), "rarity" (Rarity), "reward" (std::optional of the
// peeked prize); a missing one reads as Token, R1, none (no wheel then).
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class Image;
}

namespace features::collection::VovedaroWheel {

class Wheel;

class WheelScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<Wheel> wheel;
    platform::engine::Ref<foundation::SkinableImage> background;
    platform::engine::Ref<platform::engine::Object> starsParticles;
    platform::engine::Ref<platform::engine::Object> chipsParticles;
    // Full screen; fades from opaque to its own opacity as the scene opens.
    platform::engine::Ref<platform::ui::Image> darkener;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
    // Bound to the wheel's onWheelStarted and onWheelFinished.
    void Spin();
    void ShowRewardScene();

    CreditType WheelType() const { return _wheelType; }
    VovedaroWheel::Rarity GetRarity() const { return _rarity; }
    // "token r1 | field 4 of 10 | won 500 000 chips" once the reel has stopped; empty before.
    const std::string& Landed() const { return _landed; }

protected:
    void OnDestroy() override;

private:
    platform::engine::Task<void> SpinAsync();
    void OpenRewardWhenReady();

    CreditType _wheelType = CreditType::Token;
    VovedaroWheel::Rarity _rarity = VovedaroWheel::Rarity::R1;
    std::optional<core::data::RewardHelper::Reward> _reward;
    bool _stopped = false;
    bool _paid = false;
    bool _rewardShown = false;
    std::string _landed;
};

}  // namespace features::collection::VovedaroWheel
