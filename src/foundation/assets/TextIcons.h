#pragma once
// TextIcons: the inline-sprite tags that put small icons into rich texts.
//
//   label.SetText("50 " + TextIcons::Joker());            // 50 <sprite="common" name="joker">
//   TextIcons::Chip("gold");                              // <sprite="bigchips" name="gold">
//   TextIcons::GetLoyaltySymbol(3);                       // the opal badge
//
// Every icon is a sprite of the atlas "common", except chips, which come from "bigchips" by
// the skin's name. JokerBig and TrophyPremiumShopUnavailable carry extra markup.
//
// Rules: main thread only (GetLoyaltySymbol logs); the others are pure.

#include <array>
#include <string>
#include <string_view>

namespace foundation {

class TextIcons {
public:
    // The sprite names of the loyalty levels 1 to 8.
    static constexpr std::array<std::string_view, 8> LoyaltySymbols{
        "quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"};

    // The tag of sprite `name` in the atlas "common".
    static std::string Sprite(std::string_view name);
    // The tag of the skin's chip in the atlas "bigchips".
    static std::string Chip(std::string_view skinName);
    // Levels 1 to 8; any other level logs an error and gives the empty text.
    static std::string GetLoyaltySymbol(int level);
    // LoyaltyBadge for "loyaltypoints", Joker for "joker", else the empty text.
    static std::string GetRewardSymbol(std::string_view rewardType);

    static std::string LoyaltyBadge() { return Sprite("loyalty"); }
    static std::string Joker() { return Sprite("joker"); }
    static std::string PremiumBadge() { return Sprite("premium"); }
    static std::string GoldenTicket() { return Sprite("goldenTicket"); }
    static std::string InventoryBoosterX2() { return Sprite("invyBooster_x2"); }
    static std::string InventoryBoosterX3() { return Sprite("invyBooster_x3"); }
    static std::string League() { return Sprite("league"); }
    static std::string LeagueUp() { return Sprite("league_up"); }
    static std::string LeagueDown() { return Sprite("league_down"); }
    static std::string LeaguePoints() { return Sprite("league_points"); }
    static std::string Match3orange() { return Sprite("match3_orange"); }
    static std::string Match3blue() { return Sprite("match3_blue"); }
    static std::string MysteryPresent() { return Sprite("mysteryPresent"); }
    static std::string Padlock() { return Sprite("padlock"); }
    static std::string PaymentBonusX2() { return Sprite("paymentBonus_x2"); }
    static std::string PaymentBonus50() { return Sprite("paymentBonus_50%"); }
    static std::string PersonalRudevav() { return Sprite("personalRudevav"); }
    static std::string PersonalRudevavX2() { return Sprite("personalRudevav_x2"); }
    static std::string PersonalRudevavX3() { return Sprite("personalRudevav_x3"); }
    static std::string PersonalRudevavX5() { return Sprite("personalRudevav_x5"); }
    static std::string PersonalRudevavX10() { return Sprite("personalRudevav_x10"); }
    static std::string Sun() { return Sprite("sun"); }
    static std::string Trophy() { return Sprite("trophy"); }
    static std::string Upgrade() { return Sprite("upgrade"); }
    static std::string Yes() { return Sprite("yes"); }
    static std::string No() { return Sprite("no"); }

    // The joker at 150 % size, lowered a little to sit on the text's line.
    static std::string JokerBig();
    // A grey trophy.
    static std::string TrophyPremiumShopUnavailable();
};

}  // namespace foundation
