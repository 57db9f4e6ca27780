#pragma once
// RamsesBug::RamsesBugScene: the overlay "ramsesbug/scenes/RamsesBug" where the wall game is
// played (namespace features::minigames::RamsesBug): the menu, the normal and the risk game.
// The risk button is disabled below Event::MinWalletSize chips, checked when the scene
// initialises and at every Updated of the event. The skin fades the normal groups in and the
// risk groups out (Normal) or the other way round (Risk) over 0.5 s; only the shown ones take
// touches.
//
// Rules: main thread only. The fields are set by the scene template.

#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class Jukebox;
}  // namespace ui

namespace features::minigames::RamsesBug {

class Event;

class RamsesBugScene : public core::scenes::SceneController {
public:
    enum class Skin { Normal = 0, Risk = 1 };
    static constexpr double SkinFadeSeconds = 0.5;

    // --- Set in the scene template
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> normalSkinned;
    std::vector<platform::engine::Ref<platform::ui::CanvasGroup>> riskSkinned;
    platform::engine::Ref<ui::DefaultButton> riskGameButton;
    platform::engine::Ref<ui::Jukebox> jukebox;

    Skin Appearance() const { return _appearance; }
    void SetAppearance(Skin skin);
    void SetSkin(Skin skin);
    void ToggleSkin();
    void ShowHelpLayer();
    void EventUpdated(Event& event);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;

private:
    Skin _appearance = Skin::Normal;
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RamsesBug
