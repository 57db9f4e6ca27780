/*
 * Gives the views null-tolerant access to the running feature and localisation, and keeps their
 * canvas-group handling in one place. Nothing is cached: each call looks up the current instance,
 * so a view must test the controller each time it asks.
 */
#include "features/profile/achievements/AchievementsUi.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace features::profile::Achievements::AchievementsUi {

AchievementsDataController* Controller() {
    auto* feature = Feature::Instance();
    return feature ? feature->DataController() : nullptr;
}

std::string Translate(const std::string& key) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running localisation the raw key is shown, so a label is not left blank.
    return l10n ? l10n->GetTranslatedText(key) : key;
}

std::string Progress(std::int64_t value, std::int64_t total) {
    using core::l10n::CoreExtensionMethods;
    return CoreExtensionMethods::ToChipString(value) + " / " +
           CoreExtensionMethods::ToChipString(total);
}

// All three switch together because alpha 0 alone would leave an invisible group that still
// catches touches.
void ShowGroup(platform::ui::CanvasGroup& group, bool visible) {
    group.SetAlpha(visible ? 1 : 0);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

platform::ui::CanvasGroup& GroupOf(platform::engine::Object& object) {
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    // An existing group is reused, so repeated calls do not stack components.
    return group ? *group : object.AddComponent<platform::ui::CanvasGroup>();
}

void DestroyChildren(platform::engine::Object& object) {
    for (auto* child : object.Children()) {
        platform::engine::Object::Destroy(*child);
    }
}

}  // namespace features::profile::Achievements::AchievementsUi
