/*
 * Shows an example toast on waking and holds a broadcast subscription until the component is
 * destroyed.
 */
#include "core/scenes/NotificationUsage.h"

#include <memory>

#include "core/scenes/Notification.h"
#include "core/scenes/NotificationExample.h"

namespace core::scenes {

void NotificationUsage::Awake() {
    auto* notifications = Notification::Running();
    if (!notifications) {
        return;
    }
    notifications->ShowNotification(std::make_shared<NotificationExample>(userName, number));
    _broadcasts = NotificationExample::ShowForBroadcasts(*notifications);
}

// Runs even when Awake returned early and left _broadcasts as it was constructed.
void NotificationUsage::OnDestroy() {
    _broadcasts.Reset();
}

}  // namespace core::scenes
