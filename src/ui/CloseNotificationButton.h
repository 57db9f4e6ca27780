#pragma once
// CloseNotificationButton: the button on a toast view that lets the toast leave at once
// (namespace ui): after the button's own click it calls CloseNotification of the nearest
// DefaultNotificationPrefab among its parents.
//
//   Object::Create("Close", &toastRoot).AddComponent<CloseNotificationButton>();
//
// Without a toast view above it, the click logs the error "CloseNotificationButton, didn't
// find its NotificationPrefabBase!".
// Rules: main thread only.

#include "ui/DefaultButton.h"

namespace ui {

class CloseNotificationButton : public DefaultButton {
protected:
    void ActualClick() override;
};

}  // namespace ui
