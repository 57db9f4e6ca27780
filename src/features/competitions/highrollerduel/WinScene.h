#pragma once
// WinScene: the duel's win overlay "highrollerduel/Scenes/WinScene" (namespace
// features::competitions::HighrollerDuel), opened with the parameters "chips" (a whole number,
// 0 when it is none) and "loyalty" (shown as it came). Collect sends the collect command once,
// lets the chips rain and closes when the rain is over, while the popup drops, narrows and
// fades.
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class FallingAnimation;
class Jukebox;
}  // namespace ui

namespace features::competitions::HighrollerDuel {

class WinScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> loyaltyPoints;
    platform::engine::Ref<foundation::SkinableText> chips;
    platform::engine::Ref<ui::DefaultButton> collectButton;
    platform::engine::Ref<ui::FallingAnimation> fallingChips;
    platform::engine::Ref<platform::ui::CanvasGroup> popup;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void OnCollect();
    // "5000 chips | 150 loyalty points".
    std::string Summary() const { return _summary; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::string _summary;
    platform::engine::Subscription _click;
    platform::engine::Subscription _rainDone;
};

}  // namespace features::competitions::HighrollerDuel
