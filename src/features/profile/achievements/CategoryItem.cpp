/*
 * Draws one category in one of two forms, chosen by whether GameName is empty: a translated name
 * with a category picture, or the game's own name with its thumbnail. SetCategory stores the
 * record and redraws, and the controller's update event comes back through it with a newer record.
 * A tap goes the other way, out to the list through PressCategoryItemEvent.
 */
#include "features/profile/achievements/CategoryItem.h"

#include <utility>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::profile::Achievements {

void CategoryItem::Awake() {
    DefaultButton::Awake();
    auto* controller = AchievementsUi::Controller();
    // Without a controller the tile still draws and can be tapped, but it does not follow later
    // updates.
    if (!controller) {
        return;
    }
    const platform::engine::Ref<CategoryItem> self(this);
    _updates = controller->CategoryDataUpdateEvent.SubscribeScoped(
        [self](AchievementsDataController::DataUpdateActionType, const CategoryPtr& category) {
            auto* tile = self.Get();
            // Records are matched by slug, not by pointer, since an update may arrive as a new
            // object. Either side may be null, so both are checked first.
            if (tile && category && tile->_category &&
                category->CategorySlug == tile->_category->CategorySlug) {
                tile->SetCategory(category);
            }
        });
}

void CategoryItem::OnDestroy() {
    _updates.Reset();
    DefaultButton::OnDestroy();
}

void CategoryItem::SetCategory(CategoryPtr category) {
    _category = std::move(category);
    if (_category) {
        UpdateView();
    }
}

std::string CategoryItem::ShownName() const {
    if (!_category) {
        return {};
    }
    // Must choose by the same test as UpdateView, or the reported name would differ from the drawn
    // one.
    return _category->GameName.empty()
               ? AchievementsUi::Translate(std::string(NamePrefix) +
                                           LowerSlug(_category->CategoryContentSlug()))
               : _category->GameName;
}

// Needs a category: _category is dereferenced without a check, so SetCategory calls this only when
// it is set.
void CategoryItem::UpdateView() {
    const auto& category = *_category;
    if (auto* icon = categoryIcon.Get()) {
        // Hidden first because only the category form shows it again; a tile that changes to a
        // game would otherwise keep the old picture.
        icon->GetObject().SetActive(false);
    }
    if (auto* mark = attentionMark.Get()) {
        mark->ShowAttention(category.HasUpdates());
    }
    const std::string slug = LowerSlug(category.CategoryContentSlug());
    if (category.GameName.empty()) {
        if (auto* name = categoryName.Get()) {
            name->SetTranslationSlug(std::string(NamePrefix) + slug);
        }
        if (auto* icon = categoryIcon.Get()) {
            icon->GetObject().SetActive(true);
            icon->SetAddress(std::string(PicturePrefix) + slug);
        }
    } else {
        if (auto* name = categoryName.Get()) {
            name->SetTranslationSlug({});
            name->SetText(category.GameName);
        }
        if (auto* image = gameImage.Get()) {
            // A slug with no known game leaves the image as it was. The load is not awaited, so
            // the texts below are set without waiting for the picture.
            if (const auto game = core::l10n::CoreExtensionMethods::ToGame(category.GameSlug)) {
                image->LoadUrl(game->RoundThumbnailUrl()).Forget();
            }
        }
    }
    if (auto* points = achievementPointProgress.Get()) {
        points->SetText(AchievementsUi::Progress(category.UserAchievementPoints,
                                                 category.TotalAchievementPoints));
    }
    if (auto* stages = achievementStageProgress.Get()) {
        stages->SetText(AchievementsUi::Progress(category.UserAchievementStages,
                                                 category.TotalAchievementStages));
    }
}

void CategoryItem::ActualClick() {
    if (auto* controller = AchievementsUi::Controller()) {
        // Reset before the event is raised, so that listeners opening the category start without
        // the old filters.
        controller->ResetFilters();
    }
    // The category is null if the tile is tapped before one was set, so listeners must allow for
    // that.
    PressCategoryItemEvent.Raise(_category);
}

}  // namespace features::profile::Achievements
