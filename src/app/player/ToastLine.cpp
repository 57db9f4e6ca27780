/*
 * Polls the notification scene and writes each toast view's texts once it has its notification,
 * remembering the view so that later frames do not repeat it.
 */
#include "app/player/ToastLine.h"

#include "core/scenes/Notification.h"
#include "core/scenes/NotificationScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace app::player {

using ui::player::JoinTexts;
using ui::player::RunningScene;

void ToastLine::Update() {
    const auto* scene = RunningScene(core::scenes::Notification::SceneAddress);
    if (!scene) {
        return;
    }
    for (auto* view : scene->FindComponents<core::scenes::DefaultNotificationPrefab>(true)) {
        // A view still without its notification is skipped but not remembered, so the next Update
        // tries it again.
        if (!view->GetNotificationBase() || view == _lastView.Get()) {
            continue;
        }
        _lastView = view;
        WriteLine("Toast: " +
                  JoinTexts(view->GetObject().GetComponentsInChildren<platform::ui::Text>(true)));
    }
}

}  // namespace app::player
