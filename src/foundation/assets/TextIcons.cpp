/*
 * Builds rich-text sprite tags by joining a fixed opening, a sprite name and a fixed closing.
 * Nearly all icons go through Sprite or Chip into Tag; the lookups by level or reward type only
 * choose the name.
 */
#include "foundation/assets/TextIcons.h"

#include "foundation/Log.h"

namespace foundation {
namespace {

constexpr std::string_view kCommonOpening = "<sprite=\"common\" name=\"";
constexpr std::string_view kChipsOpening = "<sprite=\"bigchips\" name=\"";
constexpr std::string_view kClosing = "\">";

// The opening ends inside the name's quotes and the closing ends them, so the name goes in
// unescaped.
std::string Tag(std::string_view opening, std::string_view name) {
    std::string tag;
    tag.reserve(opening.size() + name.size() + kClosing.size());
    tag.append(opening).append(name).append(kClosing);
    return tag;
}

}  // namespace

std::string TextIcons::Sprite(std::string_view name) {
    return Tag(kCommonOpening, name);
}

std::string TextIcons::Chip(std::string_view skinName) {
    return Tag(kChipsOpening, skinName);
}

std::string TextIcons::GetLoyaltySymbol(int level) {
    if (level < 1 || level > static_cast<int>(LoyaltySymbols.size())) {
        Log::Error("Loyality Level " + std::to_string(level) + " does not exist.");
        return {};
    }
    // Levels count from 1, the array from 0: level 3 reads index 2, "opal".
    return Sprite(LoyaltySymbols[static_cast<std::size_t>(level - 1)]);
}

std::string TextIcons::GetRewardSymbol(std::string_view rewardType) {
    if (rewardType == "loyaltypoints") {
        return LoyaltyBadge();
    }
    if (rewardType == "joker") {
        return Joker();
    }
    return {};
}

std::string TextIcons::JokerBig() {
    return "<size=150%><voffset=-0.13em>" + Joker() + "</voffset><size=100%>";
}

std::string TextIcons::TrophyPremiumShopUnavailable() {
    // Written out whole because Tag has no place for a colour attribute.
    return "<sprite=\"common\" name=\"trophy\" color=\"#999999\">";
}

}  // namespace foundation
