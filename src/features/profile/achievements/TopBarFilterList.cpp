/*
 * Rebuilds a row of chips from the controller's active filters. Start subscribes to three feature
 * events that share one redraw callback, and Redraw discards the whole row and builds it anew
 * instead of comparing old and new filters.
 */
#include "features/profile/achievements/TopBarFilterList.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/TopBarFilterItem.h"
#include "platform/engine/Object.h"

namespace features::profile::Achievements {

void TopBarFilterList::Start() {
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<TopBarFilterList> self(this);
        const auto redraw = [self] {
            if (auto* list = self.Get()) {
                list->Redraw();
            }
        };
        _updateList = feature->UpdateList.SubscribeScoped(redraw);
        _switch = feature->SwitchCategoryBySlug.SubscribeScoped(
            [redraw](const std::string&) { redraw(); });
        _action = feature->UiActionEvent.SubscribeScoped([redraw](Feature::UiActionTypes type) {
            if (type == Feature::UiActionTypes::FilterUpdate) {
                redraw();
            }
        });
    }
    // Runs without a feature as well, so the first row does not depend on an event.
    Redraw();
}

void TopBarFilterList::OnDestroy() {
    _updateList.Reset();
    _switch.Reset();
    _action.Reset();
}

void TopBarFilterList::Redraw() {
    // Removes every child of this object, so nothing but chips should be placed under it. This
    // happens before the checks below, so without a controller or a builder the row ends up empty.
    AchievementsUi::DestroyChildren(GetObject());
    _chips.clear();
    auto* controller = AchievementsUi::Controller();
    if (!controller || !topBarFilterItem) {
        return;
    }
    for (const auto filter : controller->GetActiveFilterTypes()) {
        auto& chip = topBarFilterItem(GetObject());
        chip.SetFilter(filter);
        _chips.emplace_back(chip);
    }
}

// Leaves out chips whose Ref no longer yields an object, so the result can be shorter than _chips.
std::vector<TopBarFilterItem*> TopBarFilterList::Chips() const {
    std::vector<TopBarFilterItem*> chips;
    for (const auto& chip : _chips) {
        if (auto* c = chip.Get()) {
            chips.push_back(c);
        }
    }
    return chips;
}

}  // namespace features::profile::Achievements
