/*
 * Runs the lose overlay from its sound to its exit: OnOk plays the popup's exit, whose end closes
 * the scene and raises UserTapOk. OnDestroy raises it too, so _raised keeps the two paths from
 * signalling twice, while _leaving stops a second tap from starting another exit.
 */
#include "features/competitions/highrollerduel/LoseScene.h"

#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/SceneEffects.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace features::competitions::HighrollerDuel {

void LoseScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    PlaySound(jukebox.Get(), "highrollerduel/sounds/lose");
    if (auto* event = Event::Instance()) {
        event->ViewShown.Raise("Lost");
    }
}

void LoseScene::OnOk() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    const platform::engine::Ref<LoseScene> self(*this);
    auto close = [self] {
        if (auto* scene = self.Get()) {
            if (!scene->IsClosing()) {
                scene->CloseScene();
            }
            scene->RaiseOk();
        }
    };
    if (auto* group = popup.Get()) {
        PlayPopupExit(*group, 0, 0, close);
    } else {
        close();
    }
}

void LoseScene::RaiseOk() {
    if (_raised) {
        return;
    }
    // Set before raising, so a handler that leads back here finds the work already done.
    _raised = true;
    UserTapOk.Raise();
    UserTapOk.Clear();
}

void LoseScene::OnDestroy() {
    // Any other way out counts as OK.
    RaiseOk();
    SceneController::OnDestroy();
}

}  // namespace features::competitions::HighrollerDuel
