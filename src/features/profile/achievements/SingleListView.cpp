/*
 * Binds a view to one category slug and draws that category's sub-header and list. Start draws
 * through the virtual ReDrawList, so a derived override runs there too; the two concrete views
 * differ in what they do on gaining focus.
 */
#include "features/profile/achievements/SingleListView.h"

#include <utility>

#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/SubHeaderView.h"
#include "foundation/Log.h"

namespace features::profile::Achievements {

SingleListView::SingleListView(FocusedCategoryTypes type, std::string name, std::string slug)
    : _name(std::move(name)), _slug(std::move(slug)) {
    // Assigned in the body because an inherited member cannot stand in this class's initializer
    // list.
    categoryType = type;
}

void SingleListView::Start() {
    ViewName = _name;
    ReDrawList();
}

void SingleListView::ReDrawList() {
    if (auto* header = subHeaderView.Get()) {
        header->UpdateDataCategory(_slug);
    }
    if (auto* list = achievementListView.Get()) {
        list->LoadAchievement(_slug);
    }
}

GamesGeneralView::GamesGeneralView()
    : SingleListView(FocusedCategoryTypes::GamesGeneral, "GamesGeneralView", "games-general") {}

// Draws again each time the view gains focus, in addition to the draw in Start.
void GamesGeneralView::OnFocus(bool visible) {
    if (visible) {
        ReDrawList();
    }
}

GeneralView::GeneralView()
    : SingleListView(FocusedCategoryTypes::General, "GeneralView", "general") {}

void GeneralView::ReDrawList() {
    foundation::Log::Print(ViewName + " ReDrawList " + _slug, LogChannelName);
    SingleListView::ReDrawList();
}

// Gaining focus only asks for the filter buttons; the list is not redrawn here.
void GeneralView::OnFocus(bool visible) {
    if (visible) {
        if (auto* feature = Feature::Instance()) {
            feature->FireUiActionEvent(Feature::UiActionTypes::ShowFilterButtons);
        }
    }
}

}  // namespace features::profile::Achievements
