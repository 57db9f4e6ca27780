#pragma once
// RamsesBug::BugsCollectedNotificationPrefab: the view of a BugsCollectedNotification
// (namespace features::minigames::RamsesBug). With a = "bugsCollected" and b = "bugsNeeded"
// (0 when missing): bug object i shows when i < a; the text is "ramsesbug.notification_spin_desc"
// for 3, "ramsesbug.notification_need_desc" for 2, "ramsesbug.notification_need_multi_desc"
// with "amount" = b for 1, and the template's own otherwise. OpenEvent opens the game scene.
//
// Rules: main thread only. The fields are set by the template.

#include <vector>

#include "core/scenes/NotificationScene.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::minigames::RamsesBug {

class BugsCollectedNotificationPrefab : public core::scenes::DefaultNotificationPrefab {
public:
    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> description;
    std::vector<platform::engine::Ref<platform::engine::Object>> bugs;

    void SetupPrefab(const core::scenes::NotificationBase& notification) override;
    void OpenEvent();
};

}  // namespace features::minigames::RamsesBug
