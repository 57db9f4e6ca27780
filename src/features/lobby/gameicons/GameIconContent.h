#pragma once
// The compiled-in overlay templates of the game tiles that this folder's components carry
// (namespace features::lobby::GameIcons): the rudevav overlay of every rudevav type (its address
// from RudevavOverlayAddress, "rudevav/prefabs/RudevavOverlay" for a plain one), a banner along
// the tile's lower edge whose label alternates amount and minimum bet, in the type's colour.
//
//   GameIcons::RegisterGameIconContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

#include "core/data/Rudevav.h"
#include "platform/engine/Vector.h"

namespace features::lobby::GameIcons {

// Every rudevav type's overlay is the same banner; its colour tells the kinds apart, on the
// lobby's tiles and the search's alike.
struct RudevavOverlayLook {
    core::data::RudevavType type;
    platform::engine::Color color;
};
inline constexpr RudevavOverlayLook RudevavOverlayLooks[] = {
    {core::data::RudevavType::Rudevav, {0.55, 0.1, 0.1, 0.9}},
    {core::data::RudevavType::JokerRudevav, {0.4, 0.1, 0.45, 0.9}},
    {core::data::RudevavType::ClubRudevav, {0.1, 0.35, 0.5, 0.9}},
    {core::data::RudevavType::MegaRudevav, {0.6, 0.35, 0.05, 0.9}},
    {core::data::RudevavType::JumboRudevav, {0.1, 0.45, 0.2, 0.9}},
};

void RegisterGameIconContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::GameIcons
