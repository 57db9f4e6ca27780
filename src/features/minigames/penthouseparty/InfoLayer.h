#pragma once
// PenthouseParty::InfoLayer: the rules overlay "penthouseparty/Scenes/InfoLayer" (namespace
// features::minigames::PenthouseParty). Whatever the player's floor, it runs the same
// demonstration of the progress panel: spins 0 to 28 of 100 in 15 s, each refreshing the panel
// with the chips of the table below against a target of 10 000 000 (72 spins to go, 10 000 000
// chips and a full bar at the end), under its music.
//
// Rules: main thread only. The fields are set by the scene.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::PenthouseParty {

class Progress;

class InfoLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view AttemptsMessageLocaKey = "penthouseparty.achieve_target";
    static constexpr std::string_view AttemptsMessageLocaAmountParameter = "amount";
    static constexpr int MaxAttempts = 100;
    static constexpr std::int64_t Target = 10000000;
    static constexpr int DemonstrationSpins = 28;
    static constexpr double DemonstrationSeconds = 15;
    static constexpr std::string_view BackgroundMusicSfxPath =
        "penthouseparty/Audio/info_layer_background_music";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> attemptsMessage;
    platform::engine::Ref<Progress> progress;
    platform::engine::Ref<ui::Jukebox> jukebox;

    // The chips won after the spin (0 outside 1..28).
    static std::int64_t DemonstrationChips(int spin);
    // The whole percent of the chips against Target.
    static int DemonstrationPercent(int spin);

    void PlayAnimation();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;

private:
    void ShowSpin(int spin);

    platform::tween::TweenHandle _demonstration;
    int _shownSpin = -1;
};

}  // namespace features::minigames::PenthouseParty
