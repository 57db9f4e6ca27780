#pragma once
// TeaserType: where a teaser is shown. The numbers travel in content and remote settings.

#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace core::feature {

enum class TeaserType {
    Game = 0,
    Rotation = 1,
    Feature = 2,
    Tab = 3,
    Lobby = 4,
    Bar = 5,
    Big = 6,
    Fullscreen = 7,
    TabRight = 8,
};

// The kind's name as written in log lines and teaser ids ("Lobby"); "" for other values.
std::string_view TeaserTypeName(TeaserType type);

}  // namespace core::feature

template <>
struct platform::engine::EnumTraits<core::feature::TeaserType> {
    using enum core::feature::TeaserType;
    static constexpr std::array<EnumEntry<core::feature::TeaserType>, 9> entries{{
        {Game, "Game"},
        {Rotation, "Rotation"},
        {Feature, "Feature"},
        {Tab, "Tab"},
        {Lobby, "Lobby"},
        {Bar, "Bar"},
        {Big, "Big"},
        {Fullscreen, "Fullscreen"},
        {TabRight, "TabRight"},
    }};
};
