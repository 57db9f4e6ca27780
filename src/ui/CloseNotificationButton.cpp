/*
 * Runs the base click step, then searches upwards for the toast on each click, so the button needs
 * no stored link to the toast that holds it.
 */
#include "ui/CloseNotificationButton.h"

#include "core/scenes/NotificationScene.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace ui {

void CloseNotificationButton::ActualClick() {
    DefaultButton::ActualClick();
    auto* toast = GetObject().GetComponentInParent<core::scenes::DefaultNotificationPrefab>();
    if (!toast) {
        foundation::Log::Error("CloseNotificationButton, didn't find its NotificationPrefabBase!");
        return;
    }
    toast->CloseNotification();
}

}  // namespace ui
