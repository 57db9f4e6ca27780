#include "features/minigames/richspoils/CollectedNotificationPrefab.h"

#include "features/minigames/richspoils/CollectedSuitcasesNotification.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"

namespace features::minigames::RichSpoils {

std::string CollectedCountText(int amount, int max) {
    return "<color=#D483F2>" + std::to_string(amount) + "</color> /" + std::to_string(max);
}

void CollectedNotificationPrefab::SetupPrefab(const core::scenes::NotificationBase& notification) {
    namespace ExtensionMethods = foundation::ExtensionMethods;
    int amount = 0;
    int max = 0;
    ExtensionMethods::TryGetValueAs(notification.Data, CollectedSuitcasesNotification::AmountKey,
                                    amount);
    ExtensionMethods::TryGetValueAs(notification.Data, CollectedSuitcasesNotification::MaxKey, max);
    if (auto* collected = collectedTxt.Get()) {
        collected->SetText(CollectedCountText(amount, max));
    }
    if (auto* elapsed = elapsedTxt.Get()) {
        elapsed->SetReplacements("amount", std::to_string(max - amount), "", "");
    }
    const platform::engine::Ref<CollectedNotificationPrefab> self(this);
    ExtensionMethods::DelayActionWithId(
        *this, CloseId,
        [self] {
            if (auto* view = self.Get()) {
                view->CloseNotification();
            }
        },
        lifeTime + 1);
}

}  // namespace features::minigames::RichSpoils
