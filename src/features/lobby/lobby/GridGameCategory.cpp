/*
 * Fills a grid with one tile per game and hides or shows the tail of it. LoadTemplates has to
 * finish before SetupCategory, which instantiates without waiting from the template pointer stored
 * there. The tiles are kept as weak references in the category's order, and that order decides
 * which ones a collapse hides. How many stay is measured from the grid's current width whenever it
 * is needed, so it can differ from one collapse to the next.
 */
#include "features/lobby/lobby/GridGameCategory.h"

#include <cmath>

#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/LobbyGames.h"
#include "features/lobby/lobby/TemplateCache.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {
constexpr std::string_view LogTag = foundation::LogChannel::Lobby;
}  // namespace

// The component may be destroyed while the load is pending, so after the wait its fields are
// reached only through the reference. A null result is stored as it is and reported by the next
// set-up.
platform::engine::Task<void> GridGameCategory::LoadTemplates(TemplateCache& templates) {
    const platform::engine::Ref<GridGameCategory> self(this);
    const auto* icon = co_await templates.Load(rectGameIconPrefab, &GetObject());
    if (self) {
        self->_iconTemplate = icon;
    }
}

// Expandable is set before Expanded, and the events come from that last step, when the tiles
// already exist. A caller that does not want to hear the set-up must subscribe after it.
std::vector<GameCategory::GameIcon*> GridGameCategory::SetupCategory(
    const core::data::GamesCategory& category, bool isExpanded, bool isExpandable) {
    for (const auto& icon : _gameIcons) {
        if (auto* alive = icon.Get()) {
            // Out of the layout before the deferred destruction.
            alive->GetObject().SetActive(false);
            platform::engine::Object::Destroy(alive->GetObject());
        }
    }
    _gameIcons.clear();

    GetObject().SetName("[" + category.Name() + "]");
    // A copy, because the tiles receive a pointer to it below and the caller's object may not live
    // as long as they do.
    _cat = category;
    if (label) {
        label->Display(category);
    }

    std::vector<GameIcon*> icons;
    if (!_iconTemplate || !gridLayout) {
        foundation::Log::Error(
            "Category " + category.Name() + " has no " +
                (gridLayout ? "tile template '" + rectGameIconPrefab + "'" : std::string("grid")) +
                ", no tiles built",
            &GetObject(), LogTag);
    } else {
        for (const std::string& slug : category.Games()) {
            auto& object = TemplateCache::Instantiate(*_iconTemplate, &gridLayout->GetObject());
            auto* icon = object.GetComponent<GameIcon>();
            if (!icon) {
                foundation::Log::Error(
                    "Tile template '" + rectGameIconPrefab + "' has no GameIcon on its root",
                    &GetObject(), LogTag);
                platform::engine::Object::Destroy(object);
                // The template is the same for the remaining games, so going on would only log the
                // same error again.
                break;
            }
            icon->Setup(LobbyGames::Find(slug), &*_cat, false);
            _gameIcons.emplace_back(*icon);
            icons.push_back(icon);
        }
    }

    // With 4 columns a collapsed category holds 8 games: 8 games give 8 < 8, not expandable, while
    // 9 games give 8 < 9, expandable.
    SetExpandable(isExpandable && GamesToTeaser() < static_cast<int>(category.Games().size()));
    SetExpanded(isExpanded);
    return icons;
}

const core::data::GamesCategory* GridGameCategory::Category() const {
    return _cat ? &*_cat : nullptr;
}

std::vector<GameCategory::GamePtr> GridGameCategory::Games() const {
    return GamesOf(false);
}

std::vector<GameCategory::GamePtr> GridGameCategory::ShownGames() const {
    return GamesOf(true);
}

// Skips tiles that were destroyed or have no game, so callers may use the returned pointers
// unchecked. The active test looks at the tile's own flag, so a tile under an inactive parent
// still counts as shown.
std::vector<GameCategory::GamePtr> GridGameCategory::GamesOf(bool activeOnly) const {
    std::vector<GamePtr> games;
    for (const auto& icon : _gameIcons) {
        auto* alive = icon.Get();
        if (alive && alive->Game() && (!activeOnly || alive->GetObject().ActiveSelf())) {
            games.push_back(alive->Game());
        }
    }
    return games;
}

void GridGameCategory::SetExpandable(bool expandable) {
    _expandable = expandable;
    if (showMoreSection) {
        showMoreSection->SetActive(expandable);
    }
}

// With 4 columns and 11 tiles a collapse deactivates indices 8 to 10. With 8 tiles or fewer it
// returns early: the flag has changed, but the button text, the layouts and the events are left
// alone. A collapse activates nothing, so the tiles before that index keep the state they had.
void GridGameCategory::SetExpanded(bool expanded) {
    _expanded = expanded;
    if (expanded) {
        for (const auto& icon : _gameIcons) {
            if (auto* alive = icon.Get()) {
                alive->GetObject().SetActive(true);
            }
        }
    } else {
        const auto shown = static_cast<std::size_t>(GamesToTeaser());
        if (_gameIcons.size() <= shown) {
            return;
        }
        for (std::size_t i = shown; i < _gameIcons.size(); ++i) {
            if (auto* alive = _gameIcons[i].Get()) {
                alive->GetObject().SetActive(false);
            }
        }
    }
    if (expandButtonTxt) {
        expandButtonTxt->SetTranslationSlug(expanded ? "div.button_showless"
                                                     : "div.button_showmore");
    }
    // The layouts come before the event because a subscriber may scroll to this category and needs
    // its new position, as GridGameList does on a collapse.
    FixLayouts();
    (expanded ? CategoryExpanded : CategoryRetracted).Raise(*this);
}

int GridGameCategory::GamesPerRow() {
    FixLayouts();
    if (!gridLayout) {
        return 1;
    }
    const double width = platform::ui::EnsureRect(gridLayout->GetObject()).GetRect().width;
    const double spacing = gridLayout->Spacing().x;
    const double step = gridLayout->CellSize().x + spacing;
    // Keeps a cell without a size from causing a division by zero below.
    if (step <= 0) {
        return 1;
    }
    // The grid's own column count: the same small tolerance, at least one column.
    const double columns =
        std::floor((width - gridLayout->Padding().Horizontal() + spacing + 0.001) / step);
    return columns < 1 ? 1 : static_cast<int>(columns);
}

void GridGameCategory::FixLayouts() {
    foundation::ExtensionMethods::FixParentLayouts(gridLayout ? gridLayout->GetObject()
                                                              : GetObject());
}

}  // namespace features::lobby
