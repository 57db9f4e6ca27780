/*
 * Keeps two notification badges in step with the clubs feature while the menu is enabled. OnEnable
 * subscribes to the feature's update event and OnDisable drops that subscription; both the event
 * and the first fill go through OnFeatureUpdated.
 */
#include "features/social/clubs/SideMenu.h"

#include "features/social/clubs/ClubsFeature.h"
#include "platform/engine/Object.h"

namespace features::social::Clubs {

void SideMenu::OnEnable() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    _updated = feature->Updated.SubscribeScoped(
        [self = platform::engine::Ref<SideMenu>(this)](Feature& updated) {
            if (auto* menu = self.Get()) {
                menu->OnFeatureUpdated(updated);
            }
        });
    // The event only reports later updates, so the current state is applied here.
    OnFeatureUpdated(*feature);
}

void SideMenu::OnDisable() {
    _updated.Reset();
}

void SideMenu::OnFeatureUpdated(const Feature& feature) {
    if (auto* badge = chatNotification.Get()) {
        badge->SetActive(feature.HasNewMessages());
    }
    if (auto* badge = challengeNotification.Get()) {
        const auto& challenge = feature.Challenge();
        const auto task = challenge ? challenge->CurrentTask() : nullptr;
        // No challenge or no current task hides the badge too.
        badge->SetActive(task && task->status == Task::TaskStatus::Collectable);
    }
}

}  // namespace features::social::Clubs
