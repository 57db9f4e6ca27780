#pragma once
// SingleListView: the base of the areas that show the achievements of one fixed category
// (namespace features::profile::Achievements): GamesGeneralView ("games-general") and
// GeneralView ("general"). ReDrawList writes the slug's totals to the sub-header and hands the
// slug to the list (cached or requested).
//
// Rules: main thread only.

#include <string>

#include "features/profile/achievements/BasicView.h"

namespace features::profile::Achievements {

class AchievementListView;

class SingleListView : public BasicView {
public:
    // --- Set in the scene
    platform::engine::Ref<AchievementListView> achievementListView;

    const std::string& Slug() const { return _slug; }

protected:
    SingleListView(FocusedCategoryTypes type, std::string name, std::string slug);
    void Start() override;
    void ReDrawList() override;

    const std::string _name;
    const std::string _slug;
};

class GamesGeneralView : public SingleListView {
public:
    GamesGeneralView();

protected:
    void OnFocus(bool visible) override;
};

class GeneralView : public SingleListView {
public:
    GeneralView();

protected:
    void ReDrawList() override;
    void OnFocus(bool visible) override;
};

}  // namespace features::profile::Achievements
