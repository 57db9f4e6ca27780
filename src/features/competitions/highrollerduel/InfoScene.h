#pragma once
// InfoScene: the duel's info overlay "highrollerduel/Scenes/InfoScene" (namespace
// features::competitions::HighrollerDuel). While the duel is open it tells the day's window
// ("startTime" to "endTime") and shows OK in a game ("isGame" true) or play elsewhere; while
// it is closed it counts down every second to the window's start, beside a coming-soon
// button. Play closes the scene and starts the last played game (else the catalogue's
// first).
//
// Rules: main thread only. Before any duel entry has been seen there is no start: the
// countdown shows "--:--".

#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::competitions::HighrollerDuel {

class InfoScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view CountdownId = "duel-info-countdown";

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> informationLine;
    platform::engine::Ref<platform::engine::Object> activeBlock;
    platform::engine::Ref<platform::engine::Object> inactiveBlock;
    platform::engine::Ref<ui::DefaultButton> playButton;
    platform::engine::Ref<ui::DefaultButton> okButton;
    platform::engine::Ref<ui::DefaultButton> comingSoonButton;
    platform::engine::Ref<foundation::SkinableText> remainingTime;

    void OnPlay();

    // "18:00 - 22:00 | play" or "closed | 01:00"; for the player view.
    std::string Summary() const;

protected:
    void OnDestroy() override;
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void UpdateCountdown();

    bool _active = false;
    bool _isGame = false;
    std::string _translation;
    std::string _remaining;
};

}  // namespace features::competitions::HighrollerDuel
