/*
 * Turns the counts carried by a notification into the look of the toast. The base class sets the
 * view up first, then the bug objects are switched and the text is picked, both by the collected
 * count.
 */
#include "features/minigames/ramsesbug/BugsCollectedNotificationPrefab.h"

#include <string>

#include "features/minigames/ramsesbug/BugsCollectedNotification.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::minigames::RamsesBug {

void BugsCollectedNotificationPrefab::SetupPrefab(
    const core::scenes::NotificationBase& notification) {
    DefaultNotificationPrefab::SetupPrefab(notification);
    int collected = 0;
    int needed = 0;
    foundation::ExtensionMethods::TryGetValueAs(notification.Data,
                                                BugsCollectedNotification::CollectedKey, collected);
    foundation::ExtensionMethods::TryGetValueAs(notification.Data,
                                                BugsCollectedNotification::NeededKey, needed);
    // Each object is set on or off explicitly, so nothing depends on its state in the template:
    // with collected = 2 and three objects, 0 and 1 show and 2 is hidden.
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        if (auto* bug = bugs[i].Get()) {
            bug->SetActive(static_cast<int>(i) < collected);
        }
    }
    auto* text = description.Get();
    if (!text) {
        return;
    }
    // The cases are fixed counts and are not compared with needed, which matters only as the
    // number in the text for one bug.
    if (collected == 3) {
        text->SetTranslationSlug("ramsesbug.notification_spin_desc");
    } else if (collected == 2) {
        text->SetTranslationSlug("ramsesbug.notification_need_desc");
    } else if (collected == 1) {
        text->SetTranslationSlug("ramsesbug.notification_need_multi_desc");
        text->SetReplacements("amount", std::to_string(needed), "", "");
    }
}

void BugsCollectedNotificationPrefab::OpenEvent() {
    if (auto* event = Event::Instance()) {
        event->OpenGameScene();
    }
}

}  // namespace features::minigames::RamsesBug
