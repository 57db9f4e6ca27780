#pragma once
// TopBarFilterItem: one chip of an active filter above the list (namespace
// features::profile::Achievements). Its label is "achievements.filter_notstarted",
// "filter_inprogress", "filter_available" or "filter_unlocked"; a press switches the filter off
// and asks the feature to redraw its lists.
//
// Rules: main thread only.

#include <string>

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::profile::Achievements {

class TopBarFilterItem : public platform::engine::Component {
public:
    using UiFilterTypes = AchievementsDataController::UiFilterTypes;

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> filterText;

    UiFilterTypes Filter() const { return _filter; }
    void SetFilter(UiFilterTypes filter);
    void OnPress();

    // The chip's text key; "achievements." for a value outside the four.
    static std::string TextKey(UiFilterTypes filter);

private:
    UiFilterTypes _filter = UiFilterTypes::NotStarted;
};

}  // namespace features::profile::Achievements
