#pragma once
// InviteFriendScene: the popup "clubs/scenes/invitefriend" (namespace features::social::Clubs).
// CopyLinkToClipboard puts the translated invite text with the club's invite link on the
// clipboard at once, fades the copy button out and the success message in, and closes
// `timeBeforeClose` seconds after the fade.
//
// Rules: main thread only; Close cancels the scene's delays.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::social::Clubs {

class InviteFriendScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> btnCg;
    platform::engine::Ref<platform::ui::CanvasGroup> successCg;
    float transitionDuration = 0.2F;
    float timeBeforeClose = 3.0F;

    void CopyLinkToClipboard();
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;
};

}  // namespace features::social::Clubs
