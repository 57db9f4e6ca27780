#pragma once
// The compiled-in template of a grid category (namespace features::lobby): a GridGameCategory
// with its header, its grid of rectangular tiles ("lobby/prefabs/rectgameicon") and a
// show-more button bound to ToggleExpanded.
//
//   features::lobby::RegisterGridGameListContent({"default"});  // before the skin index is built
//   list.categoryPrefab = std::string(GridGameCategoryAddress);
//
// The category hangs from its top edge (pivot (0.5, 1)), so scrolling to it brings its
// header to the top of the view; its height comes from the list's vertical layout.
//
// Rules: main thread only; registrations are process-wide. Registering again replaces the
// labels.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby {

// The registry address (content addresses are lower-case).
inline constexpr std::string_view GridGameCategoryAddress = "lobby/prefabs/gridgamecategory";

void RegisterGridGameListContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby
