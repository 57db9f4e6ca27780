/*
 * Builds the display strings and the filler position for a payment bar out of a PaymentBarStatus.
 * The functions keep no state of their own; they read the status they are given, plus the running
 * localization manager for joker words and the server clock for the time left. Amounts arrive as
 * text and are parsed strictly before they are shortened or counted.
 */
#include "features/shop/shopv2/PaymentBarFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"

namespace features::shop::ShopV2::PaymentBarFormat {

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. The placeholder must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The whole text has to be a number: "250" gives 250, while "", "12x" and a value too large for 64
// bits give 0.
std::int64_t AmountOf(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

// Only the incoming type is lowered, so the constant has to stay in lower case. The cast keeps
// tolower defined for negative chars.
bool IsJoker(std::string_view type) {
    constexpr std::string_view Joker = "rudevavjoker";
    return std::equal(type.begin(), type.end(), Joker.begin(), Joker.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// Without a running localization manager the slug itself is shown.
std::string Translated(std::string_view slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : std::string(slug);
}

}  // namespace

std::string PriceText(const std::string& format, const std::string& price,
                      const std::string& currency) {
    std::string text = format;
    ReplaceAll(text, "{{price}}", price);
    ReplaceAll(text, "{{currency}}", currency);
    return text;
}

const Threshold* NextGoal(const core::network::PaymentBarStatus& status) {
    for (const auto& threshold : status.Thresholds) {
        if (threshold.Progress < 100) {
            return &threshold;
        }
    }
    return nullptr;
}

double FillerOffset(const std::vector<Threshold>& thresholds, const std::vector<double>& markerX) {
    double offset = 0;
    for (std::size_t i = 0; i < thresholds.size() && i < markerX.size(); ++i) {
        // A threshold without progress leaves the offset where an earlier one put it.
        if (thresholds[i].Progress <= 0) {
            continue;
        }
        // With markers 100, 300, 500 and progress 100, 40, 0 the second pass runs from 116 to 284,
        // and 40 percent of those 168 added to 116 gives 183.2.
        const double from = i == 0 ? 0 : markerX[i - 1] + MarkerMargin;
        const double to = markerX[i] - MarkerMargin;
        offset = from + (to - from) / 100.0 * thresholds[i].Progress;
    }
    return offset;
}

std::string RewardName(const std::string& type, const std::string& amountText) {
    const std::int64_t amount = AmountOf(amountText);
    if (IsJoker(type)) {
        // Amounts of 0 and 1 take the singular word.
        return std::to_string(amount) + " " +
               Translated(amount > 1 ? "shop.currency_joker_plural" : "shop.currency_joker");
    }
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true) + " " + type;
}

std::string TimeLeftText(const core::network::PaymentBarStatus& status) {
    const auto left = status.TimeLeft(core::data::DataManager::CurrentServerTime());
    return core::l10n::CoreExtensionMethods::Readable(
        std::chrono::duration_cast<core::l10n::CoreExtensionMethods::TimeSpan>(left), true, true,
        true, 2);
}

}  // namespace features::shop::ShopV2::PaymentBarFormat
