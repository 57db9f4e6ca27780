#pragma once
// LoseScene: the duel's lose overlay "highrollerduel/Scenes/LoseScene" (namespace
// features::competitions::HighrollerDuel). OK drops, narrows and fades the popup, then closes
// it. However the scene goes, UserTapOk is raised once and then loses every handler, so the
// game teaser goes back to its bets and handlers never pile up.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Jukebox;
}

namespace features::competitions::HighrollerDuel {

class LoseScene : public core::scenes::SceneController {
public:
    static inline platform::engine::Event<> UserTapOk;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> popup;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void OnOk();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void RaiseOk();

    bool _raised = false;
    bool _leaving = false;
};

}  // namespace features::competitions::HighrollerDuel
