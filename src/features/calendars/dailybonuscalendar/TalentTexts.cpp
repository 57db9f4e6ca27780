/*
 * Turns talent configuration into display strings and a purchase verdict, keeping no state of its
 * own. Kind is the one place that interprets price type strings; Purchase and PriceIconAddress
 * both branch on its result, so a spelling added there reaches both. Make joins the multiplier
 * text with the amount text of TalentsFactoryHelper and a "level/max" pair.
 */
#include "features/calendars/dailybonuscalendar/TalentTexts.h"

#include <cmath>
#include <cstdio>

#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"

namespace features::calendars::DailyBonusCalendar {

TalentTexts::PriceKind TalentTexts::Kind(const std::string& priceType) {
    if (priceType == "dbc-currency" || priceType == "dbccurrency") {
        return PriceKind::Currency;
    }
    return priceType == "joker" ? PriceKind::Joker : PriceKind::Other;
}

std::string TalentTexts::SlugKey(const std::string& prefix, const std::string& type) {
    // The cut goes by length, not content, so the suffix has to be a dash and one digit. A name of
    // two characters or fewer yields the prefix alone.
    return prefix + (type.size() > 2 ? type.substr(0, type.size() - 2) : std::string());
}

std::string TalentTexts::Multiplier(float multiplier) {
    if (!std::isfinite(multiplier)) {
        return "0";
    }
    char text[32];
    // Six significant digits hide float noise: 1.1f widened to double still prints as "1.1".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(multiplier));
    return text;
}

TalentTexts::Values TalentTexts::Make(const DataResponse::Data& data, const std::string& type,
                                      const DataResponse::TalentConfig& config, int level,
                                      int maxLevel) {
    return {Multiplier(config.Effect.Multiplier),
            TalentsFactoryHelper::AmountText(data, type, config),
            std::to_string(level) + "/" + std::to_string(maxLevel)};
}

TalentTexts::PurchaseStatus TalentTexts::Purchase(const DataResponse::Price& price, int balance,
                                                  int jokers) {
    switch (Kind(price.Type)) {
        case PriceKind::Currency:
            // A balance equal to the price is enough: 50 against a price of 50 can buy, 49 cannot.
            // The joker case compares the same way.
            if (balance < price.Amount) {
                return {false, "not_enough_gifts", true, ""};
            }
            return {true, "unlock_for_dbc_currency", true, "amount"};
        case PriceKind::Joker:
            if (jokers < price.Amount) {
                return {false, "dbc_default.not_enough_jokers", false, ""};
            }
            return {true, "unlock_for_joker", true, "priceAmount"};
        case PriceKind::Other:
            break;
    }
    return {};
}

std::string TalentTexts::PriceIconAddress(const std::string& priceType,
                                          const std::string& variant) {
    switch (Kind(priceType)) {
        case PriceKind::Currency:
            return "dailybonuscalendar" + variant + "/images/currency/currency_icon";
        case PriceKind::Joker:
            return "rewards/rudevavjoker";
        case PriceKind::Other:
            break;
    }
    return "";
}

std::optional<std::string> TalentTexts::RequirementSuffix(bool dayLocked, bool plusLocked,
                                                          const std::string& plusText,
                                                          const std::string& dayText) {
    if (plusLocked) {
        return " " + plusText + (dayLocked ? ", " + dayText : std::string());
    }
    if (dayLocked) {
        return " " + dayText;
    }
    return std::nullopt;
}

}  // namespace features::calendars::DailyBonusCalendar
