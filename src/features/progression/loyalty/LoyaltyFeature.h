#pragma once
// Loyalty::Feature: the player's loyalty tier, 0 (no status) to 8 (namespace
// features::progression::Loyalty). For now it holds only what the game tiles and the locked-game
// popups read: the tier, the Updated event, and the tier's name and icon address; the tier
// stays 0 until the loyalty data arrives with the rest of the feature.
//
//   if (auto* loyalty = Loyalty::Feature::Instance(); loyalty && loyalty->Level() >= group) ...
//   Loyalty::Feature::GetLoyaltyLevelIconAddress(2);   // "profile/loyalty/ico_amber"
//
// Tier slugs: 0 "none", 1 "quartz", 2 "amber", 3 "opal", 4 "jade", 5 "sapphire", 6 "ruby",
// 7 "emerald", 8 "diamond". A tier outside 0..8 reads as tier 0.
//
// Rules: main thread only.

#include <array>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Task.h"

namespace features::progression::Loyalty {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::array<std::string_view, 9> LoyaltyLevelSlugs = {
        "none", "quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"};

    // The player's current tier, 0..8.
    int Level() const { return _level; }
    // The icon of the current tier.
    std::string LevelIconAddress() const { return GetLoyaltyLevelIconAddress(_level); }

    // The slug of a tier; "none" outside 0..8.
    static std::string_view LoyaltyLevelSlug(int level);
    // The translation of "loyalty." + the tier's slug.
    static std::string GetLoyaltyLevelName(int level);
    // "profile/loyalty/ico_" + the tier's slug.
    static std::string GetLoyaltyLevelIconAddress(int level);

    // The loyalty data's tier; a new one (clamped to 0..8) publishes Updated in the frame's
    // late step.
    void SetLevel(int level);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    int _level = 0;
};

}  // namespace features::progression::Loyalty
