#pragma once
// GameListCategoryLabel: the header of a category in the lobby's game lists (namespace
// features::lobby). It shows the translation "lobby.category_<name>".
//
//   header.label = &text;           // set in the template
//   header.Display(category);
//
// Rules: main thread only. Without a label, Display does nothing.

#include "platform/engine/Component.h"

namespace core::data {
class GamesCategory;
}
namespace ui {
class LocalizedText;
}

namespace features::lobby {

class GameListCategoryLabel : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* label = nullptr;

    void Display(const core::data::GamesCategory& category);
};

}  // namespace features::lobby
