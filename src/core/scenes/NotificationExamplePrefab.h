#pragma once
// NotificationExamplePrefab: the view of the example toast (namespace core::scenes); writes
// the toast's "nameToDisplay" and "numberToDisplay" into its two labels.
//
//   auto& view = root.AddComponent<NotificationExamplePrefab>();   // the template's root
//   view.nameText = &nameLabel;                                      // set in the template
//   view.numberText = &numberLabel;
//
// A label that is not set stays as it is; a value of another type shows as empty.
// Rules: main thread only.

#include "core/scenes/NotificationScene.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace core::scenes {

class NotificationExamplePrefab : public DefaultNotificationPrefab {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> nameText;
    platform::engine::Ref<foundation::SkinableText> numberText;

    void SetupPrefab(const NotificationBase& notification) override;
};

}  // namespace core::scenes
