/*
 * Turns whatever list the achievements overlay currently shows into one line of text. Update finds
 * the overlay, walks its views and hands each visible one to Entries, which picks the tiles or
 * cards by the view's concrete type. The first view that yields text ends the pass, and the last
 * text is remembered so that an unchanged list stays silent.
 */
#include "features/profile/achievements/AchievementsListLine.h"

#include <vector>

#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementScene.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/CategoryItem.h"
#include "features/profile/achievements/CategoryListView.h"
#include "features/profile/achievements/MainView.h"
#include "features/profile/achievements/SingleListView.h"
#include "features/profile/achievements/TwoLevelView.h"
#include "platform/engine/Object.h"

namespace features::profile::Achievements {

namespace {

void Add(std::string& text, const std::string& entry) {
    // The parentheses are needed: without them the entry would be appended only in the non-empty
    // case. "Slots" then "Cards" gives "Slots, Cards".
    text += (text.empty() ? "" : ", ") + entry;
}

std::string Cards(const std::vector<AchievementCard*>& cards) {
    std::string text;
    for (const auto* card : cards) {
        // A card that holds no achievement is skipped and leaves no gap in the text.
        if (const auto& achievement = card->AchievementData()) {
            Add(text, achievement->AchievementTranslation() +
                          (achievement->HasOpenRewards() ? " (collect)" : ""));
        }
    }
    return text;
}

std::string Tiles(const std::vector<CategoryItem*>& tiles) {
    std::string text;
    for (const auto* tile : tiles) {
        Add(text, tile->ShownName());
    }
    return text;
}

// Drops references that no longer resolve, so Tiles can dereference each pointer it gets without a
// check.
template <class T>
std::vector<T*> Live(const std::vector<platform::engine::Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (auto* item = ref.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

}  // namespace

std::string AchievementsListLine::Entries(const BasicView& view) {
    if (const auto* main = dynamic_cast<const MainView*>(&view)) {
        return Tiles(Live(main->Tiles()));
    }
    if (const auto* single = dynamic_cast<const SingleListView*>(&view)) {
        const auto* list = single->achievementListView.Get();
        return list ? Cards(list->Cards()) : std::string();
    }
    if (const auto* twoLevel = dynamic_cast<const TwoLevelView*>(&view)) {
        const auto* categories = twoLevel->categoryListView.Get();
        // A visible category list wins even when it has no tiles; the achievement list is read
        // only while the categories are missing or hidden.
        if (categories && categories->IsVisible()) {
            return Tiles(categories->Items());
        }
        const auto* list = twoLevel->achievementListView.Get();
        return list && list->IsVisible() ? Cards(list->Cards()) : std::string();
    }
    return {};
}

void AchievementsListLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* overlay =
        scenes ? dynamic_cast<const AchievementScene*>(scenes->CurrentOverlayScene()) : nullptr;
    if (!overlay) {
        // Forgets the last text while the overlay is closed, so the same list can be reported
        // again after reopening.
        _last.Clear();
        return;
    }
    for (const auto* view : overlay->GetObject().GetComponentsInChildren<BasicView>(true)) {
        if (!view->IsVisible()) {
            continue;
        }
        const std::string entries = Entries(*view);
        // An empty visible view does not end the search; a later one may still supply the entries.
        if (!entries.empty()) {
            const std::string text = "Achievements " +
                                     Feature::GetCategorySlugByType(view->categoryType) + ": " +
                                     entries;
            if (_last.Changed(text)) {
                WriteLine(text);
            }
            // Returns even when the text is unchanged, so one Update never goes on to report a
            // second view.
            return;
        }
    }
}

}  // namespace features::profile::Achievements
