#pragma once
// The compiled-in pieces of the play scene's teasers (namespace features::lobby): the game
// teaser's loader and the tabs' loading placeholder as templates, and builders that put a tab
// list and the game-teaser slot under a parent of the play scene.
//
//   features::lobby::RegisterPlayTeasersContent({"default"});   // before the skin index
//   auto& left = BuildTabTeaserList(*playCanvas, TeaserType::Tab);
//   auto& right = BuildTabTeaserList(*playCanvas, TeaserType::TabRight);
//   auto& slot = BuildGameTeaser(*playCanvas);
//
// A tab list, "LeftTabTeasers" (kind Tab) or "RightTabTeasers" (any other kind), is a column
// of TabTeaserWidth along its screen edge, its tabs stacked from the top; it scrolls inside its
// view ("LeftTabTeasersView", "RightTabTeasersView") when the tabs are taller than the screen. The game-teaser slot
// "GameTeaser" covers its parent; its loader, "Loader:<feature>", shows the progress over the
// left GameTeaserLoaderWidth of the screen and leaves the rest (its "LoadingViewport") to the page,
// and is swiped away to the left.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

#include "core/feature/TeaserType.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class GameTeaser;
class TabTeaserList;

// Registry addresses (content addresses are lower-case).
inline constexpr std::string_view GameTeaserLoaderAddress = "play/prefabs/gameteaserloader";
inline constexpr std::string_view TabTeaserLoaderAddress = "play/prefabs/tabteaserloader";

inline constexpr double TabTeaserWidth = 120;
inline constexpr double TabTeaserHeight = 120;
inline constexpr double GameTeaserLoaderWidth = 480;

void RegisterPlayTeasersContent(std::vector<std::string> skinLabels);

TabTeaserList& BuildTabTeaserList(platform::engine::Object& parent, core::feature::TeaserType kind);
GameTeaser& BuildGameTeaser(platform::engine::Object& parent);

}  // namespace features::lobby
