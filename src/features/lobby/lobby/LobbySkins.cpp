/*
 * Holds one process-wide set of skin keys and answers each look question by searching it for the
 * active skin at the moment of the call.
 */
#include "features/lobby/lobby/LobbySkins.h"

#include <algorithm>
#include <optional>

#include "foundation/assets/SkinManager.h"

namespace features::lobby {
namespace {

LobbySkins& Stored() {
    static LobbySkins skins;
    return skins;
}

// The comparison is exact, so a key in another letter case does not match.
bool ActiveSkinIn(const std::vector<std::string>& keys) {
    const std::optional<std::string> active = foundation::SkinManager::ActiveSkin();
    return active && std::find(keys.begin(), keys.end(), *active) != keys.end();
}

}  // namespace

const LobbySkins& LobbySkins::Current() {
    return Stored();
}

void LobbySkins::Set(LobbySkins skins) {
    Stored() = std::move(skins);
}

bool LobbySkins::UseRectIcon() {
    return ActiveSkinIn(Stored().rectIconSkins);
}

bool LobbySkins::UseSingleRow() {
    return ActiveSkinIn(Stored().singleRowSkins);
}

}  // namespace features::lobby
