/*
 * Checks the rich-text tags that TextIcons builds for sprites inside a text, compared as exact
 * strings because a sprite is addressed by its atlas and name. Plain icons share one tag form and
 * are run through a table; icons with extra markup, the lookup by reward key and the lookup by
 * loyalty level have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/assets/TextIcons.h"

namespace foundationtest {
namespace {

using foundation::TextIcons;

TEST(TextIconsTest, SpritesOfTheCommonAtlas) {
    struct Case {
        // Holds the function and not its result, so each icon is built inside the checking loop.
        std::function<std::string()> icon;
        std::string name;
    };
    const std::vector<Case> cases{
        {TextIcons::LoyaltyBadge, "loyalty"},
        {TextIcons::Joker, "joker"},
        {TextIcons::PremiumBadge, "premium"},
        {TextIcons::GoldenTicket, "goldenTicket"},
        {TextIcons::InventoryBoosterX2, "invyBooster_x2"},
        {TextIcons::InventoryBoosterX3, "invyBooster_x3"},
        {TextIcons::League, "league"},
        {TextIcons::LeagueUp, "league_up"},
        {TextIcons::LeagueDown, "league_down"},
        {TextIcons::LeaguePoints, "league_points"},
        {TextIcons::Match3orange, "match3_orange"},
        {TextIcons::Match3blue, "match3_blue"},
        {TextIcons::MysteryPresent, "mysteryPresent"},
        {TextIcons::Padlock, "padlock"},
        {TextIcons::PaymentBonusX2, "paymentBonus_x2"},
        {TextIcons::PaymentBonus50, "paymentBonus_50%"},
        {TextIcons::PersonalRudevav, "personalRudevav"},
        {TextIcons::PersonalRudevavX2, "personalRudevav_x2"},
        {TextIcons::PersonalRudevavX3, "personalRudevav_x3"},
        {TextIcons::PersonalRudevavX5, "personalRudevav_x5"},
        {TextIcons::PersonalRudevavX10, "personalRudevav_x10"},
        {TextIcons::Sun, "sun"},
        {TextIcons::Trophy, "trophy"},
        {TextIcons::Upgrade, "upgrade"},
        {TextIcons::Yes, "yes"},
        {TextIcons::No, "no"},
    };
    for (const auto& c : cases) {
        // The name goes into the tag unchanged, so the percent sign of "paymentBonus_50%" is not
        // escaped.
        EXPECT_EQ(c.icon(), "<sprite=\"common\" name=\"" + c.name + "\">");
    }
}

TEST(TextIconsTest, IconsWithExtraMarkup) {
    // The markup ends by setting the size to 100% instead of closing the size tag, so text after
    // the icon continues at 100%.
    EXPECT_EQ(
        TextIcons::JokerBig(),
        "<size=150%><voffset=-0.13em><sprite=\"common\" name=\"joker\"></voffset><size=100%>");
    EXPECT_EQ(TextIcons::TrophyPremiumShopUnavailable(),
              "<sprite=\"common\" name=\"trophy\" color=\"#999999\">");
    EXPECT_EQ(TextIcons::Chip("gold"), "<sprite=\"bigchips\" name=\"gold\">");
}

TEST(TextIconsTest, RewardSymbols) {
    EXPECT_EQ(TextIcons::GetRewardSymbol("loyaltypoints"), TextIcons::LoyaltyBadge());
    EXPECT_EQ(TextIcons::GetRewardSymbol("joker"), TextIcons::Joker());
    // Keys are case-sensitive, and an unknown key gives an empty string.
    EXPECT_EQ(TextIcons::GetRewardSymbol("Joker"), "");
    EXPECT_EQ(TextIcons::GetRewardSymbol("chips"), "");
}

TEST(TextIconsTest, LoyaltySymbolsByLevel) {
    // Created before the first call so that it records everything the lookups log.
    LogCapture log;
    EXPECT_EQ(TextIcons::GetLoyaltySymbol(1), "<sprite=\"common\" name=\"quartz\">");
    EXPECT_EQ(TextIcons::GetLoyaltySymbol(4), "<sprite=\"common\" name=\"jade\">");
    EXPECT_EQ(TextIcons::GetLoyaltySymbol(8), "<sprite=\"common\" name=\"diamond\">");
    EXPECT_TRUE(log.Take().empty());

    // The valid levels are 1 to 8, so 0 and 9 are the nearest values outside. Take empties the
    // log, so each pass sees only its own error.
    for (int level : {0, 9, -3}) {
        EXPECT_EQ(TextIcons::GetLoyaltySymbol(level), "");
        EXPECT_EQ(
            log.Take(),
            (std::vector<LogLine>{{LogLevel::Error, "Loyality Level " + std::to_string(level) +
                                                        " does not exist."}}));
    }
}

}  // namespace
}  // namespace foundationtest
