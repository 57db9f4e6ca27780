#pragma once
// TalentTexts: the texts of a talent and whether its next level can be bought (namespace
// features::calendars::DailyBonusCalendar), shared by the talent purchase popup, the talent
// slots and their level rows.
//
//   TalentTexts::SlugKey("title_", "production-speed-1");  // "title_production-speed"
//   auto values = TalentTexts::Values(tree, name, next, level, maxLevel);
//   auto status = TalentTexts::Purchase(next.Price, balance, jokers);
//
// Price types: "dbc-currency" and "dbccurrency" are the calendar currency, "joker" jokers;
// any other type can never be bought and keeps the content's status text.
//
// Rules: pure functions.

#include <optional>
#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"

namespace features::calendars::DailyBonusCalendar {

struct TalentTexts {
    enum class PriceKind { Currency, Joker, Other };
    struct Values {
        std::string multiplier;
        std::string amount;
        std::string level;
    };
    struct PurchaseStatus {
        bool buyable = false;
        // The text key of the status; empty keeps the content's text.
        std::string key;
        // The key is a theme key ("dbc_<variant>." with the default fallback), else a full slug.
        bool themed = true;
        // The replacement the status takes with the price amount; empty for none.
        std::string replacement;
    };

    static PriceKind Kind(const std::string& priceType);
    // prefix + the talent's name without its last two characters (its level suffix).
    static std::string SlugKey(const std::string& prefix, const std::string& type);
    // A multiplier as the shortest decimal text ("1.5", "2").
    static std::string Multiplier(float multiplier);
    static Values Make(const DataResponse::Data& data, const std::string& type,
                       const DataResponse::TalentConfig& config, int level, int maxLevel);
    static PurchaseStatus Purchase(const DataResponse::Price& price, int balance, int jokers);
    // The price icon's address: the theme's currency icon, the joker icon, or empty.
    static std::string PriceIconAddress(const std::string& priceType, const std::string& variant);
    // The requirement label's suffix: " " + plusText, then ", " + dayText when both lock, or
    // " " + dayText alone; none when nothing locks (the label keeps its suffix).
    static std::optional<std::string> RequirementSuffix(bool dayLocked, bool plusLocked,
                                                        const std::string& plusText,
                                                        const std::string& dayText);
};

}  // namespace features::calendars::DailyBonusCalendar
