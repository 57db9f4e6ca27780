#pragma once
// GameCategory: one category of the lobby's grid: a header and the tiles of its games, which
// it may show collapsed to a few rows (namespace features::lobby). GridGameCategory is the
// one in use.
//
//   co_await category.LoadTemplates(cache);                 // what the set-up instantiates
//   auto icons = category.SetupCategory(top, /*isExpanded=*/false, /*isExpandable=*/true);
//   category.CategoryRetracted.Subscribe([](GameCategory& c) { ... });
//   category.SetExpanded(true);                             // raises CategoryExpanded
//
// Rules: main thread only.

#include <memory>
#include <vector>

#include "core/data/GamesCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace features::lobby::GameIcons {
class GameIcon;
}

namespace features::lobby {

class TemplateCache;

class GameCategory : public platform::engine::Component {
public:
    using GameIcon = GameIcons::GameIcon;
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    // Raised by every change of Expanded that shows or hides tiles.
    platform::engine::Event<GameCategory&> CategoryExpanded;
    platform::engine::Event<GameCategory&> CategoryRetracted;

    // Loads the templates SetupCategory instantiates; a set-up without them makes no tiles.
    virtual platform::engine::Task<void> LoadTemplates(TemplateCache& templates) = 0;
    // Replaces the tiles of an earlier set-up; returns the new ones in the category's order.
    virtual std::vector<GameIcon*> SetupCategory(const core::data::GamesCategory& category,
                                                 bool isExpanded, bool isExpandable) = 0;
    // Null before the first set-up.
    virtual const core::data::GamesCategory* Category() const = 0;
    // The games of its tiles, in order (a tile without a game is left out).
    virtual std::vector<GamePtr> Games() const = 0;
    // Those of its active tiles: what the category shows now.
    virtual std::vector<GamePtr> ShownGames() const = 0;
    virtual bool Expandable() const = 0;
    virtual void SetExpandable(bool expandable) = 0;
    virtual bool Expanded() const = 0;
    virtual void SetExpanded(bool expanded) = 0;
};

}  // namespace features::lobby
