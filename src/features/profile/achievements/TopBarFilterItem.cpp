/*
 * Keeps one filter value, shows its label and, when pressed, clears that filter in the controller
 * and has the feature update its lists.
 */
#include "features/profile/achievements/TopBarFilterItem.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "ui/LocalizedText.h"

namespace features::profile::Achievements {

std::string TopBarFilterItem::TextKey(UiFilterTypes filter) {
    switch (filter) {
        case UiFilterTypes::NotStarted:
            return "achievements.filter_notstarted";
        case UiFilterTypes::InProgress:
            return "achievements.filter_inprogress";
        case UiFilterTypes::AvailableRewards:
            return "achievements.filter_available";
        case UiFilterTypes::Unlocked:
            return "achievements.filter_unlocked";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "achievements.";
}

// Stores the value even without a label, because OnPress relies on _filter.
void TopBarFilterItem::SetFilter(UiFilterTypes filter) {
    _filter = filter;
    if (auto* text = filterText.Get()) {
        text->SetTranslationSlug(TextKey(filter));
    }
}

void TopBarFilterItem::OnPress() {
    if (auto* controller = AchievementsUi::Controller()) {
        // Comes before UpdateListAction, so that a redraw it causes already finds the filter off.
        controller->SetFilter(_filter, false);
    }
    if (auto* feature = Feature::Instance()) {
        feature->UpdateListAction();
    }
}

}  // namespace features::profile::Achievements
