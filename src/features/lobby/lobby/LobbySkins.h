#pragma once
// LobbySkins: which editions' lobbies use rectangular tiles and which show one tile per column
// with the publisher logo (namespace features::lobby). The entries are skin keys as
// SkinManager::ActiveSkin gives them (lower-case). Both sets are empty for the editions built
// here; an edition that wants either look adds its key.
//
//   LobbySkins::Set({.rectIconSkins = {"brandb"}});
//   if (LobbySkins::UseRectIcon()) ...
//
// Rules: main thread only; process-wide.

#include <string>
#include <vector>

namespace features::lobby {

struct LobbySkins {
    std::vector<std::string> rectIconSkins;
    std::vector<std::string> singleRowSkins;

    static const LobbySkins& Current();
    static void Set(LobbySkins skins);

    // The active skin is in rectIconSkins / singleRowSkins; false while no skin is set.
    static bool UseRectIcon();
    static bool UseSingleRow();
};

}  // namespace features::lobby
