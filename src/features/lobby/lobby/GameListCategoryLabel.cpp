/*
 * Builds the header's translation slug from the category's name: a category named "top" gives
 * "lobby.category_top".
 */
#include "features/lobby/lobby/GameListCategoryLabel.h"

#include "core/data/GamesCategory.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

void GameListCategoryLabel::Display(const core::data::GamesCategory& category) {
    if (label)
        label->SetTranslationSlug("lobby.category_" + category.Name());
}

}  // namespace features::lobby
