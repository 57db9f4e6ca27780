#pragma once
// Worldcup::MainScene: the open match of the player's country with the countdown to kick-off
// and the maximum bonus (namespace features::minigames::Worldcup). The flags stay hidden until
// their addresses are set. Without an open match the
// scene closes itself at the next physics step. The match data is read once; only the
// countdown runs (every 0.9 s until kick-off).
//
// Rules: main thread only. The fields are set by the scene template.

#include <optional>
#include <string>

#include "core/scenes/SceneController.h"
#include "features/minigames/worldcup/WorldcupData.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::minigames::Worldcup {

class MainScene : public core::scenes::SceneController {
public:
    static constexpr double FirstTick = 0.1;
    static constexpr double TickInterval = 0.9;

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableImage> flagLeft;
    platform::engine::Ref<foundation::SkinableImage> flagRight;
    platform::engine::Ref<foundation::SkinableText> textLeft;
    platform::engine::Ref<foundation::SkinableText> textRight;
    platform::engine::Ref<foundation::SkinableText> divider;
    platform::engine::Ref<foundation::SkinableText> header;
    platform::engine::Ref<foundation::SkinableText> desc;
    platform::engine::Ref<foundation::SkinableText> badgeUpTo;
    platform::engine::Ref<foundation::SkinableText> timeButtonText;

    const std::optional<Config>& Match() const { return _match; }

    void UpdateUI(const Config& match);
    void UpdateTimer();
    void ShowInfoView();
    void ShowShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<Config> _match;
};

}  // namespace features::minigames::Worldcup
