/*
 * Builds the cards of one category from the data controller. LoadAchievement stores the slug and
 * UpdateList either rebuilds at once from cached data or sends a request, whose answer comes back
 * through the subscription made in Awake. Both ways end in ReLoadList, which clears the old cards
 * before CreateList makes new ones.
 */
#include "features/profile/achievements/AchievementListView.h"

#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollRect.h"

namespace features::profile::Achievements {

void AchievementListView::Awake() {
    ResetListView();
    if (auto* controller = AchievementsUi::Controller()) {
        const platform::engine::Ref<AchievementListView> self(this);
        _received =
            controller->UserCategoryDataReceived.SubscribeScoped([self](const std::string& slug) {
                // The event is raised with the slug of the received category, so answers for other
                // categories must be passed over here.
                if (auto* list = self.Get(); list && slug == list->_categorySlug) {
                    list->ReLoadList();
                }
            });
    }
}

void AchievementListView::OnDestroy() {
    _received.Reset();
}

void AchievementListView::SetVisible(bool value, bool force) {
    // `force` applies the state even when the flag already matches, for example to bring the group
    // in line with the initial value of true.
    if (value == _isVisible && !force) {
        return;
    }
    _isVisible = value;
    // Only the group is switched here. Cards come from UpdateList or ReLoadList, which must run
    // while the list is visible.
    AchievementsUi::ShowGroup(AchievementsUi::GroupOf(GetObject()), value);
}

void AchievementListView::LoadAchievement(const std::string& categorySlug) {
    _categorySlug = categorySlug;
    UpdateList();
}

void AchievementListView::UpdateList() {
    if (_categorySlug.empty()) {
        return;
    }
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    // Without cached data the present cards stay until the answer arrives.
    if (controller->HasAchievementResponseCacheData(_categorySlug)) {
        ReLoadList();
    } else {
        controller->RequestUserCategory(_categorySlug);
    }
}

void AchievementListView::ReLoadList() {
    if (_categorySlug.empty()) {
        return;
    }
    ResetListView();
    CreateList();
}

void AchievementListView::ResetListView() {
    if (auto* content = scrollContentView.Get()) {
        AchievementsUi::DestroyChildren(*content);
    }
    // The references are dropped together with the objects they point to, so Cards does not carry
    // entries of an earlier build.
    _cards.clear();
    if (auto* spinner = loader.Get()) {
        spinner->SetActive(true);
    }
}

std::vector<AchievementCard*> AchievementListView::Cards() const {
    std::vector<AchievementCard*> cards;
    for (const auto& card : _cards) {
        // A card may have been destroyed since it was built; such entries are left out, so the
        // result can be shorter than _cards.
        if (auto* c = card.Get()) {
            cards.push_back(c);
        }
    }
    return cards;
}

void AchievementListView::CreateList() {
    if (!_isVisible) {
        return;
    }
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    std::vector<AchievementPtr> achievements;
    // A set filter takes the controller's filtered list; otherwise the whole category is used, if
    // the controller has it.
    if (controller->HasFilterSet()) {
        achievements = controller->GetFilteredAchievements(_categorySlug);
    } else if (auto all = controller->GetAchievements(_categorySlug)) {
        achievements = std::move(*all);
    }
    auto* content = scrollContentView.Get();
    if (!achievements.empty() && content && achievementCard) {
        for (const auto& achievement : achievements) {
            auto& card = achievementCard(*content);
            card.SetAchievementData(achievement);
            _cards.emplace_back(card);
        }
        if (auto* scroll = scrollRect.Get()) {
            scroll->SetVerticalNormalizedPosition(1);
        }
        if (auto* spinner = loader.Get()) {
            spinner->SetActive(false);
        }
    }
    // The early returns above skip this, so a hidden list or a missing controller raises no event.
    if (auto* feature = Feature::Instance()) {
        feature->FireUiActionEvent(Feature::UiActionTypes::ShowFilterButtons);
    }
}

}  // namespace features::profile::Achievements
